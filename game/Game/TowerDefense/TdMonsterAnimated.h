#pragma once
// A tower-defence monster drawn by an armature: animations by name, and its death is awaited before
// the body hides. (TdMonsterSkeleton is the one drawn by a skeleton.)
#include <string>

#include "Game/TowerDefense/TdMonsterBot.h"

namespace engine {
class ArmatureAnimation;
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
