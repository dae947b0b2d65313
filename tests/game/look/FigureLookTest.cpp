// The figures of the modes as a player sees them: each is its own drawing, with no stand-in stick
// figure over or beside it, and the drawing moves with what the figure does (a step, a strike, a
// flash when hurt) while leaving the game's own tints alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "App/GameContent.h"
#include "Game/Day/DayTemplates.h"
#include "Game/Day/EnemyModel.h"
#include "Game/Day/EnemyModelSpine.h"
#include "Game/Home/HomeLobby.h"
#include "Game/Night/BossTemplates.h"
#include "Game/Night/SurvivorTemplates.h"
#include "Game/Shared/FigureMotion.h"
#include "Game/TowerDefense/TdMonsterAnimated.h"
#include "Game/TowerDefense/TdMonsterSkeleton.h"
#include "Game/TowerDefense/TdTemplates.h"
#include "Helper/PersistenceAsset.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonFigure.h"
#include "engine/ui/Canvas.h"
#include "support/Headless.h"

namespace {

class FigureLookTest : public vessim::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        vessim::registerGameContent();
        engine::SpriteLibrary::reload();
        // Each scene registers its own templates as it loads; these figures are built without one.
        TdTemplates::registerAll();
        DayTemplates::registerAll();
        SurvivorTemplates::registerAll();
        BossTemplates::registerAll();
        HomeLobby::registerTemplates();
    }
    engine::GameObject* build(const std::string& path, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = engine::Resources::instantiate(path, parent);
        EXPECT_NE(go, nullptr) << path;
        return go;
    }
    // The extremes of the drawing's height above its rest and of its width scale over `s` seconds.
    struct Range {
        float lift = 0, widest = 1, narrowest = 1;
    };
    Range watch(const FigureMotion& m, float s) {
        Range r;
        const float rest = m.model->localPosition().y;
        for (float t = 0; t < s; t += 1.f / 60.f) {
            frames(1);
            r.lift = std::max(r.lift, m.model->localPosition().y - rest);
            r.widest = std::max(r.widest, m.model->localScale().x);
            r.narrowest = std::min(r.narrowest, m.model->localScale().x);
        }
        return r;
    }
};

}  // namespace

// Every figure of the modes that carries a skeleton also carries its own picture, so the skeleton
// only times its poses and no stick figure is drawn: survivors and night monsters (the user's and
// the bots'), tower-defence monsters and bosses, and the play page's hero preview.
TEST_F(FigureLookTest, NoFigureOfTheModesDrawsAStickFigure) {
    std::vector<std::string> paths;
    for (const HeroAsset& hero : PersistenceAsset::instance().listHero) {
        paths.push_back(ResourceLoader::pathOf(ResourceLoader::FOLDER_BOT_PLAYER, hero.id));
        paths.push_back(ResourceLoader::pathOf(ResourceLoader::FOLDER_MAIN_PLAYER, hero.id));
    }
    for (const SoulReaperAsset& monster : PersistenceAsset::instance().listSoulReaper) {
        paths.push_back(ResourceLoader::pathOf(ResourceLoader::FOLDER_BOSS_BOT, monster.id));
        paths.push_back(ResourceLoader::pathOf(ResourceLoader::FOLDER_BOSS_MAIN, monster.id));
    }
    for (int id = 1; id <= 14; ++id) paths.push_back(ResourceLoader::pathOf(ResourceLoader::FOLDER_TD_MONSTER, id));
    for (int id = 102; id <= 117; ++id) paths.push_back(ResourceLoader::pathOf(ResourceLoader::FOLDER_TD_MONSTER, id));
    engine::GameObject* canvas = engine::GameObject::create("Canvas");
    canvas->addComponent<engine::Canvas>();
    std::vector<std::string> previews;
    for (const HeroAsset& hero : PersistenceAsset::instance().listHero)
        previews.push_back(ResourceLoader::pathOf(ResourceLoader::FOLDER_HERO_PREVIEW_ANIMATED, hero.id));
    ASSERT_FALSE(previews.empty());

    int skeletons = 0;
    const auto check = [&](const std::string& path, engine::GameObject* parent) {
        SCOPED_TRACE(path);
        engine::GameObject* go = build(path, parent);
        if (!go) return;
        const auto figures = go->getComponentsInChildren<engine::Skeleton>(true);
        EXPECT_FALSE(figures.empty()) << "the figure lost its skeleton (its poses' timing)";
        for (const engine::Skeleton* s : figures) {
            ++skeletons;
            EXPECT_TRUE(engine::skeleton_detail::pictured(*s->gameObject())) << s->gameObject()->name() << " draws a stick figure";
        }
    };
    for (const std::string& path : paths) check(path, nullptr);
    for (const std::string& path : previews) check(path, canvas);
    EXPECT_GT(skeletons, 0);
    frames(1);
}

// A day enemy's drawing steps while it moves, squashes and stretches through a strike and comes back
// to rest, holds still while frozen, and keeps the red tint of a hit (the motion never paints over it).
TEST_F(FigureLookTest, ADayEnemysDrawingStepsStrikesAndKeepsItsHitTint) {
    engine::GameObject* enemy = build(ResourceLoader::pathOf(ResourceLoader::FOLDER_ENEMY, 1));
    ASSERT_NE(enemy, nullptr);
    auto* spine = enemy->getComponentInChildren<EnemyModelSpine>(true);
    auto* motion = enemy->getComponentInChildren<FigureMotion>(true);
    ASSERT_TRUE(spine && motion && motion->model && motion->body);
    frames(2);

    spine->playAnimMove();
    const Range walking = watch(*motion, 1.f);
    EXPECT_GT(walking.lift, 0.02f) << "no step";
    EXPECT_FLOAT_EQ(walking.widest, 1.f) << "a walk does not squash";

    spine->playAnimAttack();
    const Range striking = watch(*motion, EnemyModelSpine::ATTACK_SECONDS);
    EXPECT_GT(striking.widest, 1.05f) << "no squash";
    EXPECT_LT(striking.narrowest, 0.95f) << "no stretch";
    frames(3);
    EXPECT_FLOAT_EQ(motion->model->localScale().x, 1.f) << "it comes back to rest after the strike";

    spine->playAnimMove();
    spine->setFreeze(true);
    const Range frozen = watch(*motion, 1.f);
    EXPECT_FLOAT_EQ(frozen.lift, 0.f) << "a frozen enemy holds still";
    spine->setFreeze(false);

    spine->setHitting(true);
    frames(3);
    EXPECT_EQ(motion->body->color(), EnemyModelSpine::colorHitting) << "the hit tint is kept";
    spine->setHitting(false);
    frames(1);
    EXPECT_EQ(motion->body->color(), EnemyModelSpine::colorNormal);
}

// A tower-defence monster's drawing flashes when its health drops and the flash passes; it bobs as
// it walks; a survivor's drawing bobs as it runs and keeps its colour.
TEST_F(FigureLookTest, ATowerDefenceMonsterFlashesWhenHurtAndTheFiguresBobAsTheyWalk) {
    engine::GameObject* td = build(ResourceLoader::pathOf(ResourceLoader::FOLDER_TD_MONSTER, 1));
    ASSERT_NE(td, nullptr);
    auto* monster = td->getComponent<TdMonsterSkeleton>();
    auto* motion = td->getComponent<FigureMotion>();
    ASSERT_TRUE(monster && motion && motion->body && motion->skeleton);
    monster->hp = 10;
    frames(2);
    EXPECT_FALSE(motion->flashing());
    monster->hp = 4;
    frames(1);
    EXPECT_TRUE(motion->flashing());
    EXPECT_LT(motion->body->color().g, 0.9f) << "a hit tints the drawing";
    seconds(0.3f);
    EXPECT_FALSE(motion->flashing());
    EXPECT_FLOAT_EQ(motion->body->color().g, 1.f) << "the flash passes";
    monster->playMove();
    EXPECT_GT(watch(*motion, 1.f).lift, 0.02f) << "the monster does not step";

    engine::GameObject* survivor = build(ResourceLoader::pathOf(ResourceLoader::FOLDER_BOT_PLAYER, 1));
    ASSERT_NE(survivor, nullptr);
    auto* walk = survivor->getComponent<FigureMotion>();
    ASSERT_TRUE(walk && walk->skeleton && walk->body);
    frames(1);
    walk->skeleton->setAnimation(0, walk->movementAnim, true);
    EXPECT_GT(watch(*walk, 1.f).lift, 0.02f) << "the survivor does not step";
    EXPECT_EQ(walk->body->color(), engine::Color::white());
}
