// The two animated bodies of tower-defence monsters: the armature walks from its spawn and hides
// once its death has played out; the skeleton keeps its start pose until it first heads for the
// player and stays visible after its death until the object goes.
#include "Game/TowerDefense/TdMonsterAnimated.h"
#include "Game/TowerDefense/TdMonsterSkeleton.h"
#include "engine/skeleton/ArmatureAnimation.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/td/TdRunSupport.h"

namespace {

using tdtest::TdRunTest;
using tdtest::wave;

class TdMonsterLookTest : public TdRunTest {
protected:
    TdMonster* firstMonster(int32_t id) {
        startRun({wave(1, 1, 1000, 1, 0.5f, id)});
        runToWaves();
        EXPECT_TRUE(runUntil([this] { return !controller->listMonsterAlive.empty(); }, 10));
        return controller->listMonsterAlive.empty() ? nullptr : controller->listMonsterAlive[0].get();
    }
};

TEST_F(TdMonsterLookTest, TheArmatureWalksFromItsSpawnAndHidesWhenItsDeathHasPlayed) {
    auto* monster = dynamic_cast<TdMonsterDb*>(firstMonster(2));
    ASSERT_NE(monster, nullptr) << "monster 2 is authored with the armature";
    engine::ArmatureAnimation* armature = monster->dbAnimator.get();
    ASSERT_NE(armature, nullptr);
    EXPECT_EQ(armature->lastAnimationName(), "walk");
    engine::GameObject* body = monster->gameObject();
    monster->takeDamage(5000);
    frames(6);
    EXPECT_EQ(armature->lastAnimationName(), "die");
    EXPECT_TRUE(body->activeSelf()) << "the body stays while its death plays";
    frames(60);  // the death takes 0.8 s
    EXPECT_FALSE(body->activeSelf());
}

TEST_F(TdMonsterLookTest, TheSkeletonWalksOnceItHeadsForThePlayerAndStaysVisibleWhenDead) {
    auto* monster = dynamic_cast<TdMonsterSkeleton*>(firstMonster(1));
    ASSERT_NE(monster, nullptr) << "monster 1 is authored with the skeleton";
    engine::SkeletonAnimation* skeleton = monster->skeletonAnimation.get();
    ASSERT_NE(skeleton, nullptr);
    ASSERT_TRUE(runUntil([skeleton] { return skeleton->current(0) && skeleton->current(0)->animationName() == "walk"; }, 2));
    engine::GameObject* body = monster->gameObject();
    monster->takeDamage(5000);
    frames(90);
    ASSERT_TRUE(skeleton->current(0));
    EXPECT_EQ(skeleton->current(0)->animationName(), "die");
    EXPECT_TRUE(body->activeSelf()) << "the body stays until the object is destroyed";
}

}  // namespace
