#pragma once
// What the magic book, talent tree and castle page tests share: the game booted as the first scene
// boots it, a small database (four skills with enhancement rows, a three-row citadel tree), a
// camera for the windows' world positions, and taps on a button of a window.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Records/SkillAsset/SkillAsset.h"
#include "Helper/PersistenceAsset.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "engine/render/Camera.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/popups/PopupsTestSupport.h"
#include "game/progress2/Progress2TestSupport.h"
#include "support/Pictures.h"

namespace booktest {

inline SkillEnhancementAsset enhancement(int32_t id, std::vector<std::string> keys, int32_t ref = 0) {
    SkillEnhancementAsset e;
    e.id = id;
    e.listKey = std::move(keys);
    e.refUpgradeAssetId = ref;
    return e;
}

inline TalentSingle talent(int32_t id, int32_t price, PlayerBuffType type = PlayerBuffType::DoorHp) {
    TalentSingle t;
    t.id = id;
    t.icon = "Icons/Talent/" + std::to_string(id);
    t.buff = {type, 0.1f};
    t.price = price;
    t.description = "talent_name_" + std::to_string(id);
    return t;
}

inline TalentAsset row(TalentSingle left, std::optional<TalentSingle> right, int32_t requireReached) {
    TalentAsset a;
    a.talentLeft = std::move(left);
    a.hasRight = right.has_value();
    if (right) a.talentRight = *right;
    a.requireReached = requireReached;
    return a;
}

// Skills: ArcaneMissile (day 1; two stats, three enhancement rows, the first linked to upgrade
// 102), FlameSphere (day 1; its explosion range rises 0.1 a level), LightningChain (day 1) and
// IceBolt (day 9). Citadel tree: rows of night 0, 0 and 2, the last without a right talent.
inline std::shared_ptr<PersistenceAsset> bookDatabase() {
    auto db = p2::smallDatabase();
    auto missile = db->listSkill[0];
    missile->listEnhancementStat = {SkillStatType::Damage, SkillStatType::Cooldown};
    missile->listEnhancementAsset = {enhancement(1, {"skill_enh_Damage"}, 102), enhancement(2, {"skill_enh_Cooldown"}),
                                     enhancement(3, {"skill_enh_Penetration"}, 999)};
    auto upgrade = std::make_shared<SkillUpgradeAsset>();
    upgrade->id = 102;
    upgrade->displayName = "upgrade_name_102";
    upgrade->description = "upgrade_desc_102";
    missile->listUpgradeAsset->push_back(upgrade);
    auto sphere = db->listSkill[1];
    sphere->unlockLevel = 1;
    sphere->listEnhancementStat = {SkillStatType::DamageRange};
    sphere->mapEnhancementStatPerStep = {{SkillStatType::DamageRange, 0.1f}};
    sphere->listEnhancementPerStep.assign(10, EnhancementStatEachLevel{{SkillStatType::DamageRange}});
    db->listSkill[2]->unlockLevel = 1;
    auto ice = SkillAsset::create(HeroSkillId::IceBolt);
    ice->skillId = HeroSkillId::IceBolt;
    ice->unlockLevel = 9;
    db->listSkill.push_back(ice);
    db->listTalentVessim = {row(talent(1, 100), talent(2, 50, PlayerBuffType::TurretDmg), 0),
                            row(talent(3, 200), talent(4, 80), 0), row(talent(5, 300), std::nullopt, 2)};
    db->listTalentTd = db->listTalentVessim;
    return db;
}

class BookTest : public popuptest::PopupsTest {
protected:
    void SetUp() override {
        popuptest::PopupsTest::SetUp();
        database = bookDatabase();
        PersistenceAsset::setInstance(database);
        addCamera();
    }
    void restartGame() {
        popuptest::PopupsTest::restartGame();
        addCamera();
    }
    static void addCamera() {
        vessim::test::placeMainCamera();
    }
    using popuptest::PopupsTest::tap;
    static bool tap(engine::Button* button) {
        if (!button || !button->gameObject()->activeInHierarchy() || !button->isInteractable()) return false;
        button->onClick().emit();
        return true;
    }
    std::shared_ptr<const SkillAsset> skill(size_t i) const { return database->listSkill[i]; }
};

}  // namespace booktest
