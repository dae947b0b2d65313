#pragma once
// The authored records of a Brakkan run: the hero's battle values, the waves, the upgrade tracks
// and the themes, read from one asset. The records are loaded once per process and shared (the
// tracks' positions are run state: the controller resets them at each run start). A record that
// cannot be read is logged and leaves a safe default: a hero with base values, no waves, no tracks,
// one plain theme.
#include <memory>
#include <string_view>
#include <vector>

#include "Records/SvvRecords.h"
#include "Records/UpgradeSingleTypeAsset.h"
#include "Records/HeroBattleAssetData.h"
#include "Records/MonsterWave.h"
#include "Records/ThemeAsset.h"
#include "engine/core/Core.h"

struct SurvivorAsset {
    HeroBattleAssetData heroBattleAsset;
    std::vector<MonsterWave> listMonsterWaveAsset;
    std::vector<UpgradeSingleTypeAsset> listUpgradeAsset;
    std::vector<ThemeAsset> listThemeAsset;
};
void from_json(const nlohmann::json& j, SurvivorAsset& v);
// Brings every authored count, size and value of `a` within what one run can bear, each change
// logged with `source` and the field.
void limitSurvivorAsset(SurvivorAsset& a, std::string_view source);

class AssetHolderSurvivor : public engine::Behaviour {
public:
    static AssetHolderSurvivor* instance() { return instance_.get(); }
    // The shared records (loaded at the first call).
    static SurvivorAsset& shared();

    HeroBattleAssetData& heroBattleAsset() { return shared().heroBattleAsset; }
    std::vector<MonsterWave>& listMonsterWaveAsset() { return shared().listMonsterWaveAsset; }
    std::vector<UpgradeSingleTypeAsset>& listUpgradeAsset() { return shared().listUpgradeAsset; }
    std::vector<ThemeAsset>& listThemeAsset() { return shared().listThemeAsset; }

    void awake() override { instance_ = this; }
    const char* typeName() const override { return "AssetHolderSurvivor"; }

private:
    static inline engine::Ref<AssetHolderSurvivor> instance_;
};
