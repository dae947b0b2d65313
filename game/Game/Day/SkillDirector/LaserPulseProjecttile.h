#pragma once
// A pulsing beam, or a sub-pulse (the skill: LaserPulse.h).
#include <cstdint>
#include <memory>

#include "Game/Day/EffectLinker.h"
#include "Game/Day/SkillDirector/SkillProjectile.h"
#include "Game/Day/SkillDirector/SkillPulse.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/BoxCollider2D.h"

struct LaserPulseProjectileData {
    int32_t subPulseCount = 0;  // sub-pulses that follow each shot
    void reset() { subPulseCount = 0; }
};

class LaserPulseProjecttile : public SkillProjectile {
public:
    static constexpr EffectLinker effectSlow = EffectLinker::make(StatusEffectType::Slow, EffectSourceSkill::LaserPulse);
    // Steps a pulse's hit area stays on after the step that switched it on.
    static constexpr int32_t PULSE_EXTRA_STEPS = 2;

    engine::Ref<engine::BoxCollider2D> boxCollider;
    std::shared_ptr<LaserPulseProjectileData> projectileData;  // main beams only

    void attack(engine::Vector3 direction) override;
    using SkillProjectile::attack;
    void onGameplayFrame() override;
    void hitEnemy(Enemy* enemy) override;

    int32_t pulsesLeft() const { return pulse_.pulsesLeft; }

    const char* typeName() const override { return "LaserPulseProjecttile"; }

private:
    SkillPulse pulse_;
};
