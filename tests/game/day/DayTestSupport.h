#pragma once
// The day scene under test: the real scene builder over a copy of the asset root whose day stage 1
// is the test's own, a small enemy table and a game database holding the ArcaneMissile skill with
// the upgrades its tests name. Helpers place enemies, run gameplay time and count requested windows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "App/GameContent.h"
#include "Game/Day/Enemy.h"
#include "Records/EnemyAsset.h"
#include "Records/EnemyDatabase.h"
#include "Game/Day/EnemyKinds.h"
#include "Game/Day/GameController.h"
#include "Game/Day/Hero.h"
#include "Records/SkillAsset/ArcaneMissileAsset.h"
#include "Game/Day/SkillDirector/ArcaneMissile.h"
#include "Game/Day/Wall.h"
#include "Helper/PersistenceAsset.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "engine/core/Resources.h"
#include "support/Headless.h"

namespace day_test {

inline EnemyAsset enemy(int32_t id, int32_t hp, int32_t attack = 5, float speed = 0.6f) {
    EnemyAsset e;
    e.id = id;
    e.hp = hp;
    e.attack = attack;
    e.movementSpeed = speed;
    e.attackInterval = 2;
    e.attackDelay = 0.4f;
    e.attackRange = 0.3f;
    return e;
}

inline std::shared_ptr<SkillUpgradeAsset> upgrade(int32_t id, float damageBuff = 0, int32_t extraRelease = 0) {
    auto u = std::make_shared<SkillUpgradeAsset>();
    u->id = id;
    u->damageBuff = damageBuff;
    u->extraReleaseCount = extraRelease;
    return u;
}

// ArcaneMissile as the tests want it: damage 100 so percentages read plainly.
inline std::shared_ptr<ArcaneMissileAsset> arcaneMissile(float damage = 100, float cooldown = 1.2f) {
    auto s = std::make_shared<ArcaneMissileAsset>();
    s->skillId = HeroSkillId::ArcaneMissile;
    s->skillClass = SkillClass::Arcane;
    s->unlockLevel = 1;
    s->damage = damage;
    s->cooldown = cooldown;
    s->projectileLifetime = 3;
    s->projectileSpeed = 9;
    s->releaseInterval = 0.15f;
    for (int32_t id : {101, 105, 106, 110, 111, 113, 115}) s->listUpgradeAsset->push_back(upgrade(id, id == 110 ? 0.2f : 0.f));
    s->unlockingSkillAsset = s->listUpgradeAsset->front();
    return s;
}

inline nlohmann::json stageOf(const std::vector<std::vector<std::pair<int, int>>>& waves) {
    nlohmann::json j = {{"listReward", nlohmann::json::array({{{"rewardType", "Gold"}, {"amount", 100}}})}};
    j["listWave"] = nlohmann::json::array();
    for (const auto& wave : waves) {
        nlohmann::json steps = nlohmann::json::array();
        for (auto [id, n] : wave) steps.push_back({{"enemyId", id}, {"number", n}});
        j["listWave"].push_back({{"listWaveStep", steps}});
    }
    return j;
}

class DayTest : public vessim::test::HeadlessTest {
protected:
    std::filesystem::path assets;
    std::shared_ptr<std::vector<EnemyAsset>> enemies = std::make_shared<std::vector<EnemyAsset>>();
    std::shared_ptr<PersistenceAsset> database = std::make_shared<PersistenceAsset>();
    std::vector<std::string> windows;  // class names of the windows asked for, in order
    engine::Signal<const CanvasGlobal::PopupRequest&>::Token windowToken = 0;

    void SetUp() override {
        vessim::registerGameContent();
        assets = h.dataDir() / "assets";
        std::filesystem::create_directories(assets / "Day" / "StageAsset");
        for (const auto& entry : std::filesystem::directory_iterator(engine::Resources::assetRoot()))
            if (entry.path().filename() != "Day") std::filesystem::create_directory_symlink(entry.path(), assets / entry.path().filename());
        *enemies = {enemy(1, 20), enemy(2, 20, 3000), enemy(9, 100), enemy(201, 5)};
        (*enemies)[2].isBoss = true;
        EnemyDatabase::setInstance(enemies);
        database->listSkill = {arcaneMissile()};
        PersistenceAsset::setInstance(database);
        engine::Resources::setAssetRoot(assets);
        windowToken = CanvasGlobal::popupRequested().add(
            [this](const CanvasGlobal::PopupRequest& r) { windows.emplace_back(r.className); });
        engine::Resources::instantiate(std::string(UiConstants::PATH_CANVAS_GLOBAL));
    }
    void TearDown() override {
        CanvasGlobal::popupRequested().remove(windowToken);
        EnemyDatabase::setInstance(nullptr);
        PersistenceAsset::setInstance(nullptr);
    }

    // Loads the day scene on stage 1 = `stage`; the hero starts with no skill unless withSkill.
    GameController* play(const nlohmann::json& stage, bool withSkill = false) {
        std::ofstream(assets / "Day" / "StageAsset" / "1.json") << stage.dump();
        RunEntry::dayStageIndex = 0;
        EXPECT_TRUE(engine::SceneManager::loadSceneNow(SceneHelper::SCENE_GAME_DAY));
        GameController* c = GameController::instance();
        if (c && !withSkill) {
            c->testSkill = true;  // with an empty list: no starting skill
            c->listSkillForTest.clear();
        }
        frames(1);
        return c;
    }
    int count(const std::string& window) const { return static_cast<int>(std::count(windows.begin(), windows.end(), window)); }
    // Runs until the controller's clock has advanced by `s` (or a frame limit).
    void gameSeconds(float s) {
        GameController* c = GameController::instance();
        const float end = c->time() + s;
        for (int i = 0; i < 60 * 600 && c->time() < end - 1e-4f; ++i) frames(1);
    }
    // An enemy of `id` placed at `pos` and alive in the controller's list.
    Enemy* place(int32_t id, engine::Vector3 pos) {
        GameController* c = GameController::instance();
        Enemy* e = c->getEnemyPooler(id)->pullCastedObjectNSetPosition<Enemy>(pos, true);
        e->setData(id);
        c->addEnemyToListAll(e);
        return e;
    }
    static void killAll(int32_t damage = 100000) {
        GameController* c = GameController::instance();
        const auto list = c->listEnemy();
        for (const auto& e : list)
            if (e) e->takeDamage(DamageData::make(damage, false, HeroSkillId::None, SkillClass::None, false));
    }
};

}  // namespace day_test
