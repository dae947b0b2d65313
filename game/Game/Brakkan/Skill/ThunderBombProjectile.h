#pragma once
// A thunder bomb: flies out, slowing down, and tells its director of the first monster it touches.
#include <functional>

#include "Game/Brakkan/Skill/HeroSkillDirector.h"
#include "Game/Brakkan/Skill/SvvSkillProjectile.h"

class ThunderBombProjectile : public SvvSkillProjectile {
public:
    std::function<void(ThunderBombProjectile*)> onCollideEnemyCallback;
    // Moves by offset in duration seconds, slowing down, and vanishes at the end.
    void flyToRelativePosition(engine::Vector3 offset, float duration);
    const char* typeName() const override { return "ThunderBombProjectile"; }

protected:
    void onTriggerEnter2D(const engine::Contact2D& contact) override;
};
