#pragma once
// A tower-defence monster drawn by a skeleton: its animations play on track 0, and its body stays
// until the object goes.
#include <string>

#include "Game/TowerDefense/TdMonsterBot.h"

namespace engine {
class SkeletonAnimation;
}  // namespace engine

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
