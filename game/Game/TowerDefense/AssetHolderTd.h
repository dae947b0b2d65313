#pragma once
// The building records of the tower-defence scene: per-level lists for the upgradable kinds (index
// = level) and one record for each of the others, read from the mode's building record.
#include <string>
#include <vector>

#include "Game/TowerDefense/TdRecords.h"
#include "engine/core/Core.h"

struct TdBuildingAssets {
    std::vector<TdRoomItemAssetPtr> listAssetDoor, listAssetBed, listAssetEnergyTower;
    std::vector<TdTurretAssetPtr> listAssetTurret;
    TdRoomItemAssetPtr assetRepairStation, assetMineCopper, assetMineSilver, assetMineGold, assetMineDiamond, assetAtm,
        assetRefrig, assetCompass, assetHolyWater, assetEBooster;

    void validate(RecordCheck& check) const;
};
void from_json(const nlohmann::json& j, TdBuildingAssets& assets);

class AssetHolderTd : public engine::Behaviour {
public:
    static engine::Ref<AssetHolderTd> instance() { return instance_; }

    TdBuildingAssets assets;

    // Reads the mode's building record; a refused record leaves every list empty (logged).
    void loadDefault();

    const char* typeName() const override { return "AssetHolderTd"; }

protected:
    void awake() override { instance_ = this; }

private:
    static inline engine::Ref<AssetHolderTd> instance_;
};
