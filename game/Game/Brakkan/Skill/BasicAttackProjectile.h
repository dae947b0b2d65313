#pragma once
// One sword wave: its damage area stretches along the wave's local y axis to `range` times its
// template length in 0.5 s, stays 0.2 s more, and the wave switches itself off 0.4 s later.
#include "Game/Brakkan/HeroWeapons.h"

namespace engine {
class ParticleSystem;
}

class BasicAttackProjectile : public engine::Behaviour {
public:
    static constexpr float EFFECT_SPEED_PER_RANGE = 8.f;
    static constexpr float GROW_SECONDS = 0.5f;
    static constexpr float AREA_SECONDS = 0.7f;
    static constexpr float FADE_SECONDS = 0.4f;

    engine::Ref<DamageTrigger> dmgTrigger;
    engine::Ref<engine::ParticleSystem> fxSword;
    engine::Ref<engine::ParticleSystem> fxWave;
    engine::Vector3 targetScale{1, 1, 1};

    void play(float dmg, float rotationDegree, float rangeScale);
    const char* typeName() const override { return "BasicAttackProjectile"; }

private:
    engine::Routine waveRoutine();
};
