#pragma once
// The electromagnetic net: it stays where it was spread and pulses on the engine clock (the skill:
// EmNet.h).
#include <cstdint>

#include "Game/Day/SkillDirector/SkillProjectile.h"
#include "Game/Day/SkillDirector/SkillPulse.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

class EmNetProjectile : public SkillProjectile {
public:
    // The arc the net may turn within, in degrees from the world's x axis.
    static constexpr float MIN_ANGLE = -35.f;
    static constexpr float MAX_ANGLE = 40.f;
    static constexpr float FRAME_SECONDS = 0.1f;

    engine::Ref<engine::BoxCollider2D> eMNetCollider;
    engine::Ref<engine::SpriteRenderer> sprite;

    void attack(Enemy* enemy) override;
    using SkillProjectile::attack;
    void setMovementDirection(engine::Vector3 direction) override;
    void onGameplayFrame() override;
    void hitEnemy(Enemy* enemy) override;

    int32_t pulsesLeft() const { return pulse_.pulsesLeft; }
    int32_t spriteIndex() const { return spriteIndex_; }

    const char* typeName() const override { return "EmNetProjectile"; }

private:
    engine::Routine animate();

    SkillPulse pulse_;
    int32_t spriteIndex_ = 0;  // kept across reuses
};
