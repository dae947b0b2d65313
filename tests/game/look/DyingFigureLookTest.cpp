// A day enemy leaves the field the moment it dies, but its picture dies where it stood: a copy that
// fades and shrinks toward its feet on the run's clock, while the enemy itself is already no target
// and no obstacle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Game/Day/EnemyModel.h"
#include "Game/Day/EnemyModelSpine.h"
#include "Game/Shared/FigureDyingCopy.h"
#include "Game/Shared/FigureMotion.h"
#include "Kestrum/Utility/GameConfig.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/day/DayTestSupport.h"

namespace day_test {
namespace {

class DyingFigureLookTest : public DayTest {
protected:
    // The live dying copies on the field.
    static std::vector<FigureDyingCopy*> dyingCopies() {
        std::vector<FigureDyingCopy*> out;
        for (const auto& go : engine::World::objects())
            if (go && !go->isDestroying() && go->activeInHierarchy())
                if (auto* c = go->getComponent<FigureDyingCopy>()) out.push_back(c);
        return out;
    }
    static void kill(Enemy* e) { e->takeDamage(DamageData::make(100000, false, HeroSkillId::None, SkillClass::None, false)); }
};

TEST_F(DyingFigureLookTest, AKilledEnemysPictureFadesAndShrinksWhereItStoodWhileTheEnemyIsGone) {
    GameController* c = play(stageOf({{{1, 5}}}));
    ASSERT_NE(c, nullptr);
    seconds(1.2f);  // the run's clock is going
    Enemy* enemy = place(1, {0.5f, 2.f, 0});
    gameSeconds(0.3f);
    auto* spine = enemy->getComponentInChildren<EnemyModelSpine>(true);
    ASSERT_TRUE(spine && spine->mesh);
    const engine::SpriteRenderer* body = spine->mesh.get();
    const std::string sprite = body->sprite().name();
    const engine::Vector3 at = body->transform()->position();
    const float feet = at.y - body->size().y * 0.5f * body->transform()->lossyScale().y;

    kill(enemy);
    // Gone from the game at once: out of the target list, its object off, nothing of it to hit.
    EXPECT_FALSE(enemy->gameObject()->activeInHierarchy());
    for (const auto& e : c->listEnemy()) EXPECT_NE(e.get(), enemy) << "a dead enemy is still a target";
    for (const engine::Collider2D* hit : engine::Physics2D::overlapPointAll({at.x, at.y}))
        EXPECT_NE(hit->gameObject()->tag(), GameConfig::TAG_ENEMY) << "a dead enemy still blocks";

    const auto copies = dyingCopies();
    ASSERT_EQ(copies.size(), 1u) << "the picture leaves with its enemy";
    const engine::SpriteRenderer* picture = copies[0]->body.get();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->sprite().name(), sprite);
    EXPECT_LT(std::hypot(picture->transform()->position().x - at.x, picture->transform()->position().y - at.y), 0.05f)
        << "it dies where it stood";

    // Halfway: fainter and smaller, standing on the same feet; at the end: gone.
    const engine::Ref<engine::GameObject> copy(copies[0]->gameObject());
    gameSeconds(EnemyModelSpine::DIE_SECONDS * 0.5f);
    ASSERT_TRUE(copy);
    EXPECT_LT(picture->color().a, 0.7f);
    EXPECT_GT(picture->color().a, 0.3f);
    const float scale = picture->transform()->lossyScale().y;
    EXPECT_LT(scale, 0.95f);
    const float nowFeet = picture->transform()->position().y - picture->size().y * 0.5f * scale;
    EXPECT_NEAR(nowFeet, feet, 0.02f) << "it shrinks toward its feet";

    // A paused run holds it mid-fade.
    const float held = picture->color().a;
    c->pause();
    seconds(1.f);
    ASSERT_TRUE(copy) << "a paused run holds the fade";
    EXPECT_FLOAT_EQ(picture->color().a, held);
    c->resume();
    gameSeconds(EnemyModelSpine::DIE_SECONDS);
    frames(2);
    EXPECT_FALSE(copy) << "the dying picture goes at the end of its fade";
    EXPECT_TRUE(dyingCopies().empty());
}

// Several kills at once each leave their own picture, and a pooled enemy brought back is drawn
// whole.
TEST_F(DyingFigureLookTest, EachKillLeavesItsOwnPictureAndAReusedEnemyIsWhole) {
    GameController* c = play(stageOf({{{1, 10}}}));
    ASSERT_NE(c, nullptr);
    seconds(1.2f);
    std::vector<Enemy*> three;
    for (float x : {-1.f, 0.f, 1.f}) three.push_back(place(1, {x, 3.f, 0}));
    frames(2);
    for (Enemy* e : three) kill(e);
    EXPECT_EQ(dyingCopies().size(), 3u);
    gameSeconds(EnemyModelSpine::DIE_SECONDS + 0.1f);
    EXPECT_TRUE(dyingCopies().empty());

    Enemy* again = place(1, {0.f, 3.f, 0});
    frames(2);
    const auto* spine = again->getComponentInChildren<EnemyModelSpine>(true);
    ASSERT_TRUE(spine && spine->mesh);
    EXPECT_FLOAT_EQ(spine->mesh->color().a, 1.f);
    EXPECT_NEAR(spine->mesh->transform()->lossyScale().x, 1.f, 0.15f);
}

}  // namespace
}  // namespace day_test
