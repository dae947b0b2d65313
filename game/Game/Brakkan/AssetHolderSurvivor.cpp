#include "Game/Brakkan/AssetHolderSurvivor.h"

#include "Game/Brakkan/SvvConstants.h"
#include "Kestrum/Utility/ResourceLoader.h"

void from_json(const nlohmann::json& j, SurvivorAsset& v) {
    if (j.contains("heroBattleAsset")) j.at("heroBattleAsset").get_to(v.heroBattleAsset);
    v.listMonsterWaveAsset = j.value("listMonsterWaveAsset", std::vector<MonsterWave>{});
    v.listUpgradeAsset = j.value("listUpgradeAsset", std::vector<UpgradeSingleTypeAsset>{});
    v.listThemeAsset = j.value("listThemeAsset", std::vector<ThemeAsset>{});
}

SurvivorAsset& AssetHolderSurvivor::shared() {
    static SurvivorAsset asset = [] {
        SurvivorAsset a = ResourceLoader::load<SurvivorAsset>(SvvText::PATH_SURVIVOR_ASSET).value_or(SurvivorAsset{});
        for (size_t i = 0; i < a.heroBattleAsset.skills.size(); ++i) a.heroBattleAsset.skills[i].kind = skillTypeAt(int32_t(i));
        if (a.listThemeAsset.empty()) {
            ThemeAsset plain;
            plain.prefabGround = "Survivor/Ground/Plain";
            plain.prefabControlPad = "Survivor/ControlPad/Plain";
            a.listThemeAsset.push_back(plain);
        }
        return a;
    }();
    return asset;
}
