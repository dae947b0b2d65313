#pragma once
// Tower-defence monsters whose body is animated. Each template uses one of the two runtimes: the
// armature (animations by name; its death is awaited before the body hides) or the skeleton
// (animations on track 0; the body stays until the object goes).
#include <string>

#include "Game/TowerDefense/TdMonsterBot.h"

namespace engine {
class ArmatureAnimation;
class SkeletonAnimation;
}  // namespace engine

class TdMonsterDb : public TdMonsterBot {
public:
    std::string idleAnimation = "idle";
    std::string moveAnimation = "walk";
    std::string dieAnimation = "die";
    float animTimeScale = 1.f;
    engine::Ref<engine::ArmatureAnimation> dbAnimator;

    void playIdle() override;
    void playMove() override;
    void playDie() override;
    const char* typeName() const override { return "TdMonsterDb"; }

protected:
    void onSpawned() override;

private:
    // Hides the body once the death animation has played out.
    static engine::Routine waitForState(engine::Ref<TdMonsterDb> self);
};

class TdMonsterSkeleton : public TdMonsterBot {
public:
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    std::string idleAnim = "idle";
    std::string movementAnim = "walk";
    std::string attackAnim = "attack";
    std::string dieAnim = "die";

    void playIdle() override;
    void playAttack() override;
    void playMove() override;
    void playDie() override;
    const char* typeName() const override { return "TdMonsterSkeleton"; }
};
