#pragma once
// The night scene's item and buff records: one record per level for the door, the bed, the turret
// and the energy tower, one record for each other item kind, and the cards of the endless and reaper
// buff windows. The last holder created is the static instance until it is destroyed.
//
// Levels past an authored list are made on the fly from its last entry P, with e = level - n + 1
// (1 for the first level past a list of n):
//   gold price 2^e x P, energy price 2^e x P;
//   bed effect P + 5000 e, energy tower effect P + 30 e, door effect 2^e x P;
//   turret damage 1.8^e x P (speed and range stay P's, the effect stays P's).
// The products are taken in double precision, cut toward zero and held at the largest value of their
// field: free upgrades (ads, revives, buffs) raise a level without bound, and a price or a door that
// no longer fits its integer must stay the largest one, never wrap into a negative number that would
// pay the buyer. The sums stay exact.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Records/EndlessBuffAsset.h"
#include "Records/ReaperBuffAsset.h"
#include "Records/RoomItemAsset.h"
#include "Records/RoomItemType.h"
#include "Records/TurretAsset.h"
#include "engine/core/Core.h"

class AssetHolderVc : public engine::Behaviour {
public:
    static constexpr std::string_view PATH_AUTHORED = "Night/AssetHolderVc";

    static constexpr int64_t BED_EFFECT_PER_LEVEL = 5000;
    static constexpr int64_t ENERGY_TOWER_EFFECT_PER_LEVEL = 30;
    static constexpr double TURRET_DAMAGE_PER_LEVEL = 1.8;

    // The holder reads its records from `authoredPath` when it wakes; an empty path reads nothing
    // (the fields are then set by hand, as a test does).
    explicit AssetHolderVc(std::string authoredPath = std::string(PATH_AUTHORED));

    // The live holder; none when there is none.
    static AssetHolderVc* instance() { return instance_.get(); }

    // Entry i is level i.
    std::vector<RoomItemAssetPtr> listAssetDoor;
    std::vector<RoomItemAssetPtr> listAssetBed;
    std::vector<TurretAssetPtr> listAssetTurret;
    std::vector<RoomItemAssetPtr> listAssetEnergyTower;

    RoomItemAssetPtr assetRepairStation;
    RoomItemAssetPtr assetMineCopper;
    RoomItemAssetPtr assetMineSilver;
    RoomItemAssetPtr assetMineGold;
    RoomItemAssetPtr assetMineDiamond;
    RoomItemAssetPtr assetCrucifix;
    RoomItemAssetPtr assetSiren;
    RoomItemAssetPtr assetAtm;
    RoomItemAssetPtr assetRefrig;
    RoomItemAssetPtr assetMirror;
    RoomItemAssetPtr assetSealingPot;
    RoomItemAssetPtr assetTrap;
    RoomItemAssetPtr assetCompass;
    RoomItemAssetPtr assetHolyWater;
    RoomItemAssetPtr assetEBooster;
    RoomItemAssetPtr assetTorch;

    std::vector<EndlessBuffAsset> listEndlessBuffOrdinary;
    std::vector<EndlessBuffAsset> listEndlessBuffRare;
    // Every reaper card; the steered monster starts with a copy as the cards it may be offered.
    std::vector<ReaperBuffAsset> listReaperBuff;

    // Replaces every field with the records read from `path`. A missing file, or one that does not
    // pass `readAuthored`, is logged with the file and the field, leaves the fields as they were and
    // answers false.
    bool loadAuthored(std::string_view path);
    // The records of a whole file, checked: every list present and not empty, no negative price,
    // effect or level, preconditions only on a bed, a door or an energy tower, turrets that shoot
    // (speed above 0) and reach (range above 0), each reaper card type once and never None.
    // Throws std::invalid_argument naming the field when the file is refused.
    void readAuthored(const nlohmann::json& j);

    // The record of a kind at a level (0 = the first). The authored record itself while the level is
    // on its list or the kind has one record; a new record past the list; none for None, an unknown
    // kind, a negative level of a levelled kind or a kind without records.
    RoomItemAssetPtr getItemAsset(RoomItemType type, int32_t level) const;
    TurretAssetPtr getTurretAsset(int32_t level) const;

    const char* typeName() const override { return "AssetHolderVc"; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    RoomItemAssetPtr singleAsset(RoomItemType type) const;

    std::string authoredPath_;
    static inline engine::Ref<AssetHolderVc> instance_;
};
