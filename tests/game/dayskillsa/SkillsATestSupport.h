#pragma once
// The day scene with the travelling-projectile skills under test: records built here with round
// numbers (damage 100 so shares read plainly), the upgrades each test names, and a field of
// standing enemies placed where the test wants them. Hits go through the skills' own hit paths.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/day/DayTestSupport.h"
#include "Game/Day/SkillDirector/SkillDirector.h"
#include "Game/Day/SkillDirector/SkillExplosion.h"
#include "Game/Day/SkillDirector/SkillProjectile.h"
#include "Kestrum/Utility/ResourceLoader.h"

namespace skills_a_test {

using day_test::enemy;
using day_test::stageOf;

template <class A>
std::shared_ptr<A> record(HeroSkillId id, std::vector<int32_t> upgradeIds, float damage = 100) {
    auto s = std::make_shared<A>();
    s->skillId = id;
    s->skillClass = SkillClass::None;
    s->unlockLevel = 1;
    s->damage = damage;
    s->cooldown = 1000;  // the tests fire themselves unless they lower it
    s->projectileLifetime = 3;
    s->projectileSpeed = 6;
    const int32_t unlock = static_cast<int32_t>(id) * 100 + 1;
    s->listUpgradeAsset->push_back(day_test::upgrade(unlock));
    for (int32_t u : upgradeIds) s->listUpgradeAsset->push_back(day_test::upgrade(u));
    s->unlockingSkillAsset = s->listUpgradeAsset->front();
    return s;
}

class SkillsATest : public day_test::DayTest {
protected:
    GameController* c = nullptr;
    static constexpr int32_t FLYER = 3;
    static constexpr int32_t BLOCKER = 10;  // an id every ballistic shot stops at
    // Status durations of the standing kind (1 + factor), set before field().
    std::map<StatusEffectType, float> groundEffectFactor;

    // The day scene with `skills` unlocked and `at.size()` standing enemies of kind 1 moved to `at`
    // (then `flyers` flying ones at the top, and `blockers` of id 10); paused.
    void field(std::vector<std::shared_ptr<SkillAsset>> skills, std::vector<engine::Vector3> at, int32_t hp = 100000,
               std::vector<engine::Vector3> flyers = {}, std::vector<engine::Vector3> blockers = {}) {
        // The blocking kind looks like kind 1; the game's stages give it their own look.
        engine::Resources::registerTemplate(ResourceLoader::pathOf(ResourceLoader::FOLDER_ENEMY, BLOCKER), [](engine::GameObject* p) {
            return engine::Resources::instantiate(ResourceLoader::pathOf(ResourceLoader::FOLDER_ENEMY, 1), p);
        });
        (*enemies)[0] = enemy(1, hp, 5, 0);
        (*enemies)[0].mapSkillEffectFactor = groundEffectFactor;
        EnemyAsset fly = enemy(FLYER, hp, 5, 0);
        fly.canFly = true;
        enemies->push_back(fly);
        enemies->push_back(enemy(BLOCKER, hp, 5, 0));
        database->listSkill = skills;
        std::vector<std::pair<int, int>> wave = {{1, static_cast<int>(at.size())}};
        if (!flyers.empty()) wave.push_back({FLYER, static_cast<int>(flyers.size())});
        if (!blockers.empty()) wave.push_back({BLOCKER, static_cast<int>(blockers.size())});
        c = play(stageOf({wave}), false);
        ASSERT_NE(c, nullptr);
        seconds(1.05f);
        const size_t total = at.size() + flyers.size() + blockers.size();
        for (int i = 0; i < 60 * 20 && c->listEnemy().size() < total; ++i) frames(1);
        c->pause();
        ASSERT_EQ(c->listEnemy().size(), total) << [this] {
            std::string ids;
            for (const auto& e : c->listEnemy()) ids += std::to_string(e->enemyAsset().id) + " ";
            return "on the field: " + ids;
        }();
        size_t g = 0, f = 0, b = 0;
        for (const auto& e : c->listEnemy()) {
            const int32_t id = e->enemyAsset().id;
            const engine::Vector3 p = id == FLYER ? flyers[f++] : id == BLOCKER ? blockers[b++] : at[g++];
            e->transform()->setPosition(p);
        }
        for (const auto& s : skills) Hero::instance()->upgradeSkill(s->unlockingSkillAsset);
        frames(2);  // announced, and the zones report the enemies
    }
    Enemy* at(size_t i) const { return c->listEnemy()[i].get(); }
    template <class D>
    D* director(HeroSkillId id) const {
        return dynamic_cast<D*>(Hero::instance()->getSkillDirector(id));
    }
    // Takes the upgrade `id` of the skill's list, as a level-up pick does.
    void take(const SkillDirector* d, int32_t id) {
        for (const auto& u : *d->baseSkillAsset()->listUpgradeAsset)
            if (u->id == id) {
                Hero::instance()->upgradeSkill(u);
                frames(1);
                return;
            }
        ADD_FAILURE() << "no upgrade " << id;
    }
    template <class T = SkillProjectile>
    static std::vector<T*> active(const engine::Ref<ObjectPooler>& pool) {
        std::vector<T*> out;
        if (!pool) return out;
        for (const auto& go : pool->pooled())
            if (go && go->activeSelf())
                if (T* t = go->getComponent<T>()) out.push_back(t);
        return out;
    }
    // A projectile of the director's own pool, made ready as for a launch, hitting `e` at once.
    template <class P>
    P* hit(SkillDirector* d, Enemy* e) {
        auto* p = dynamic_cast<P*>(d->pullProjectile());
        if (!p) return nullptr;
        d->prepareProjectile(p);
        p->hitEnemy(e);
        return p;
    }
    int32_t lost(const Enemy* e) const { return e->maxHp() - e->hp(); }
    // Whether `lost` is what hits of these base damages deal, each with its spread of +-5 % and
    // possibly critical (+150 %), with all gem bonuses 0.
    static bool dealt(int32_t lost, std::vector<float> bases) {
        const size_t n = bases.size();
        for (uint32_t crits = 0; crits < (1u << n); ++crits) {
            float lo = 0, hi = 0;
            for (size_t i = 0; i < n; ++i) {
                const float k = (crits >> i) & 1u ? 1.5f : 0.f;
                lo += (0.95f + k) * bases[i] - 1;
                hi += (1.05f + k) * bases[i];
            }
            if (static_cast<float>(lost) >= lo - 0.01f && static_cast<float>(lost) <= hi + 0.01f) return true;
        }
        return false;
    }
    // How long the effect stays on `e` from now, to the step (runs the day).
    float lasts(Enemy* e, StatusEffectType type) {
        const float t0 = now();
        for (int i = 0; i < 60 * 20 && e->getEffectValue(type) > 0; ++i) frames(1);
        return now() - t0;
    }
    float now() const { return c->time(); }
};

}  // namespace skills_a_test
