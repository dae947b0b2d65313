#pragma once
// The day scene with one zone skill under test: the skill's record made here (damage numbers that
// read plainly), its director unlocked from the start with the upgrades a test names, and enemies
// that stand still and log every hit they take. The stage's own wave enemy stands still far up the
// field, out of every skill's range.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

#include "Game/Day/DayTemplates.h"
#include "Game/Day/SkillDirector/SkillDirector.h"
#include "Helper/GameplayHelper.h"
#include "Helper/HeroHelper.h"
#include "Helper/StageHelper.h"
#include "Kestrum/Utility/GameConfig.h"
#include "Kestrum/Utility/ObjectPoolerInactive.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/day/DayTestSupport.h"

namespace zone_test {

using day_test::DayTest;
using day_test::stageOf;

struct Hit {
    float engineTime;
    float dayTime;
    int32_t damage;
    HeroSkillId skill;
};

// An enemy that keeps a log of the hits that reach it.
class LoggingEnemy : public Enemy {
public:
    std::vector<Hit> hits;
    void modifyIncomingDamage(DamageData& d) override {
        GameController* c = GameController::instance();
        hits.push_back({engine::Time::time(), c ? c->time() : 0.f, d.damage, d.skillId});
        Enemy::modifyIncomingDamage(d);
    }
    int count(HeroSkillId skill) const {
        return static_cast<int>(std::count_if(hits.begin(), hits.end(), [skill](const Hit& h) { return h.skill == skill; }));
    }
    const char* typeName() const override { return "LoggingEnemy"; }
};

inline constexpr int32_t TARGET_ID = 77;
inline constexpr float TARGET_RADIUS = 0.25f;

inline engine::GameObject* buildTarget(engine::GameObject* parent) {
    engine::GameObject* root = engine::GameObject::create("Target", parent);
    root->setTag(GameConfig::TAG_ENEMY);
    root->setLayer(DayTemplates::LAYER_ENEMY);
    root->addComponent<LoggingEnemy>();
    auto* body = root->addComponent<engine::CircleCollider2D>();
    body->setIsTrigger(true);
    body->setRadius(TARGET_RADIUS);
    return root;
}

template <class R>
std::shared_ptr<R> skillRecord(HeroSkillId id, SkillClass skillClass, std::initializer_list<int32_t> upgradeIds) {
    auto s = std::make_shared<R>();
    s->skillId = id;
    s->skillClass = skillClass;
    s->unlockLevel = 1;
    const int32_t base = static_cast<int32_t>(id) * 100;
    s->listUpgradeAsset->push_back(day_test::upgrade(base + 1));
    for (int32_t u : upgradeIds) s->listUpgradeAsset->push_back(day_test::upgrade(u));
    s->unlockingSkillAsset = s->listUpgradeAsset->front();
    return s;
}

class ZoneSkillTest : public DayTest {
protected:
    GameController* c = nullptr;
    engine::Ref<ObjectPooler> targets_;  // lives with the scene

    void SetUp() override {
        DayTest::SetUp();
        engine::Resources::registerTemplate(ResourceLoader::pathOf(ResourceLoader::FOLDER_ENEMY, TARGET_ID), buildTarget);
        (*enemies)[0] = day_test::enemy(1, 1000000, 5, 0.f);
        enemies->push_back(day_test::enemy(TARGET_ID, 1000000, 5, 0.f));
    }

    // The day scene with `skill` unlocked and `upgrades` picked in order (an id twice is picked
    // twice); the game clock has started.
    GameController* start(std::shared_ptr<SkillAsset> skill, const std::vector<int32_t>& upgrades = {}) {
        // The targets of an earlier run in this test go with it.
        if (targets_) engine::destroy(targets_->gameObject());
        targets_ = nullptr;
        database->listSkill = {std::move(skill)};
        PersistenceAsset::setInstance(database);
        std::ofstream(assets / "Day" / "StageAsset" / "1.json") << stageOf({{{1, 1}}}).dump();
        RunEntry::dayStageIndex = 0;
        EXPECT_TRUE(engine::SceneManager::loadSceneNow(SceneHelper::SCENE_GAME_DAY));
        c = GameController::instance();
        if (!c) return nullptr;
        c->testSkill = true;
        c->listSkillForTest = {database->listSkill.front()->skillId};
        frames(1);
        seconds(GameController::START_DELAY + 0.1f);
        for (int32_t id : upgrades) take(id);
        return c;
    }
    // The day mode selected with hero `id`, whose perk then joins the out-of-run gem bonuses.
    static void playHero(int32_t id) {
        StageHelper::setSelectingGameMode(GameMode::Day);
        HeroHelper::setCurrentPlayerId(id);
        GameplayHelper::rebuildGemBuff();
    }
    // Picks the skill's upgrade `id` as the level-up window does; directors take it a frame later.
    void take(int32_t id) {
        for (const auto& u : *database->listSkill.front()->listUpgradeAsset)
            if (u->id == id) {
                Hero::instance()->upgradeSkill(u);
                frames(2);
                return;
            }
        ADD_FAILURE() << "no upgrade " << id;
    }
    SkillDirector* director() const {
        Hero* hero = Hero::instance();
        return hero ? hero->getSkillDirector(database->listSkill.front()->skillId) : nullptr;
    }
    // A still, logging enemy at `pos`, alive in the controller's list.
    LoggingEnemy* target(engine::Vector3 pos, int32_t hp = 1000000) {
        (*enemies).back().hp = hp;
        if (!targets_) {
            engine::GameObject* go = engine::GameObject::create("Targets");
            auto* pool = go->addComponent<ObjectPoolerInactive>();
            pool->setPrefab(ResourceLoader::pathOf(ResourceLoader::FOLDER_ENEMY, TARGET_ID));
            targets_ = pool;
        }
        auto* e = targets_->pullCastedObjectNSetPosition<LoggingEnemy>(pos, true);
        e->setData(TARGET_ID);
        c->addEnemyToListAll(e);
        return e;
    }
    // The active objects of a pool, as T.
    template <class T>
    static std::vector<T*> active(ObjectPooler* pool) {
        std::vector<T*> out;
        if (!pool) return out;
        for (const auto& go : pool->pooled())
            if (go && go->activeSelf())
                if (T* t = go->getComponent<T>()) out.push_back(t);
        return out;
    }
    // Runs frames until `done` or `limit` frames.
    template <class P>
    bool framesUntil(P done, int limit = 60 * 30) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
};

}  // namespace zone_test
