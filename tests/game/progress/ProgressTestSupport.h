#pragma once
// What the progress tests share: the game booted the way the first scene boots it, a settable
// local clock on a fixed day, a small fixture database, and and a recorder of the windows the stores open.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "Records/SkillAsset/ArcaneMissileAsset.h"
#include "Helper/PersistenceAsset.h"
#include "Kestrum/Utility/InitScript.h"
#include "engine/core/Core.h"
#include "game/helper/HelperTestSupport.h"
#include "game/ui/WindowRequests.h"
#include "support/Headless.h"

namespace progress_test {

// 10 March 2026, a Tuesday; the fixture runs in UTC.
inline void at(int hour, int minute = 0, int second = 0, int day = 10) { engine::Clock::setLocal(2026, 3, day, hour, minute, second); }
inline void later(int minutes, int seconds = 0) { engine::Clock::advance(std::chrono::seconds(minutes * 60 + seconds)); }

// The windows the stores ask to open, through the global canvas this places.
class WindowRecorder : public windowtest::WindowRequests {
public:
    WindowRecorder() { EXPECT_TRUE(windowtest::placeGlobalCanvas()); }
};

// Heroes 1, 3 and 5 (5 free), one reaper, a night and a tower-defence tree, three achievements, a
// pass of two levels and one skill.
inline std::shared_ptr<PersistenceAsset> smallDatabase() {
    auto db = std::make_shared<PersistenceAsset>();
    for (int id : {1, 3, 5}) {
        HeroAsset h;
        h.id = id;
        h.displayName = "hero" + std::to_string(id);
        h.descriptionDay = "day_" + std::to_string(id);
        h.descriptionNight = "night_" + std::to_string(id);
        if (id != 5) h.currency = Currency::diamond(100 * id);
        db->listHero.push_back(h);
    }
    SoulReaperAsset reaper;
    reaper.id = 1;
    reaper.amplifier = 1.2f;
    db->listSoulReaper.push_back(reaper);

    auto talent = [](int id, PlayerBuffType type, float value) {
        TalentSingle t;
        t.id = id;
        t.buff = {type, value};
        return t;
    };
    TalentAsset row1;
    row1.talentLeft = talent(7, PlayerBuffType::EnergyGain, 1.5f);
    row1.hasRight = true;
    row1.talentRight = talent(8, PlayerBuffType::EnergyGain, 1.5f);
    TalentAsset row2;
    row2.talentLeft = talent(9, PlayerBuffType::DoorHp, 1.5f);
    row2.hasRight = false;
    row2.talentRight = talent(10, PlayerBuffType::DoorHp, 1.5f);  // not part of the tree: hasRight is false
    TalentAsset row3;
    row3.talentLeft = talent(11, PlayerBuffType::DoorHp, 1.5f);
    db->listTalentVessim = {row1, row2, row3};
    TalentAsset tdRow;
    tdRow.talentLeft = talent(7, PlayerBuffType::TurretDmg, 0.25f);
    db->listTalentTd = {tdRow};

    for (auto [id, goal] : {std::pair{AchievementId::PassNight1, 1}, {AchievementId::PassNight3, 3}, {AchievementId::UnlockHero2, 2}}) {
        AchievementAsset a;
        a.achievementId = id;
        a.completeValue = goal;
        a.reward = PackageItem(PackageRewardType::Diamond, 50);
        db->listAchievement.push_back(a);
    }
    db->listSurvivalPass.resize(2);

    auto skill = std::make_shared<ArcaneMissileAsset>();
    skill->skillId = HeroSkillId::ArcaneMissile;
    skill->unlockLevel = 1;
    db->listSkill.push_back(skill);
    return db;
}

class ProgressTest : public vessim::test::HeadlessTest {
protected:
    void SetUp() override { at(12); }

    // The first scene's root, as the game creates it: every store loads, and the deferred loads of
    // the next frame run.
    void bootGame() {
        engine::GameObject::create("InitScript")->addComponent<InitScript>();
        frames(2);
    }
    // From now on every boot (restarts included) runs on the fixture database.
    void useSmallDatabase() {
        database = smallDatabase();
        PersistenceAsset::setInstance(database);
        h.onBoot = [this] { PersistenceAsset::setInstance(database); };
    }
    // Shutdown without saving (what a crash keeps), boot, and the game's start-up again.
    void restartGame() {
        h.restart();
        bootGame();
    }

    std::shared_ptr<PersistenceAsset> database;
};

}  // namespace progress_test
