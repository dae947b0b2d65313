#pragma once
// A shuriken: hops down the screen past the hero, through a few monsters.
#include "Game/Brakkan/Skill/PassingProjectile.h"

class ShurikenProjectile : public PassingProjectile {
public:
    static constexpr float SPEED = 3.f;
    static constexpr float JUMP_HEIGHT = 5.5f;
    static constexpr float JUMP_SECONDS = 2.5333333f;
    engine::Ref<engine::Transform> jumpChild;
    void flyToPosition(engine::Vector3 pos, float damage, int32_t goThroughCount);
    void inactivate() override;
    const char* typeName() const override { return "ShurikenProjectile"; }
};
