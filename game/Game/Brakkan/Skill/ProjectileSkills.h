#pragma once
// The skills that send damaging objects out from the hero: sword waves fanned around it, a fire
// ball lobbed at the closest monster, axes and shuriken that pass through a few monsters, and
// whirlwinds that sway on their way. Every projectile hurts through a DamageTrigger.
#include <functional>

#include "Game/Brakkan/HeroWeapons.h"
#include "Game/Brakkan/Skill/HeroSkillDirector.h"
#include "Kestrum/Utility/ObjectPooler.h"

namespace engine {
class ParticleSystem;
}
class Monster;

// ---- sword waves ----

// One sword wave: its damage area stretches along the wave's local y axis to `range` times its
// template length in 0.5 s, stays 0.2 s more, and the wave switches itself off 0.4 s later.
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

class BasicAttackDirector2 : public HeroSkillDirector {
public:
    engine::Ref<ObjectPoolerInactive> projectilePooler;
    engine::Ref<engine::AudioSource> sound;
    const char* typeName() const override { return "BasicAttackDirector2"; }

protected:
    void fire() override;
    bool timerRunsUnowned() const override { return true; }
};

// ---- magic missile ----

class MagicFireProjectile : public engine::Behaviour {
public:
    static constexpr float NEAR_SQUARED = 1.8f;
    static constexpr float NEAR_SECONDS = 0.4f;
    static constexpr float FAR_SECONDS = 0.6f;
    engine::Ref<engine::Transform> child;

    // Flies to pos (a point, not the monster), hopping its visible ball, then calls onDone.
    void doAttackAtPosition(engine::Vector3 pos, std::function<void()> onDone);
    static float flightSeconds(engine::Vector3 from, engine::Vector3 to);
    const char* typeName() const override { return "MagicFireProjectile"; }
};

class MagicFireImpact : public engine::Behaviour {
public:
    engine::Ref<DamageTrigger> damageTrigger;
    void activateAtPosition(engine::Vector3 pos, float damage);
    const char* typeName() const override { return "MagicFireImpact"; }
};

class MagicMissileDirector : public HeroSkillDirector {
public:
    engine::Ref<ObjectPoolerInactive> fxProjectilePooler;
    engine::Ref<ObjectPoolerInactive> fxImpactPooler;
    engine::Ref<engine::AudioSource> soundEject;
    engine::Ref<engine::AudioSource> soundImpact;
    const char* typeName() const override { return "MagicMissileDirector"; }

protected:
    void fire() override;
};

// ---- throwing axe and shuriken ----

// A thrown object that hurts up to goThroughCount + 1 monsters and vanishes on the last of them.
class PassingProjectile : public SvvSkillProjectile {
public:
    engine::Ref<DamageTrigger> damageTrigger;
    int32_t goThroughLeft = 0;
    void onHitMonster(Monster* monster);

protected:
    void awake() override;
    void aim(float damage, int32_t goThroughCount);
};

class AxeProjectile : public PassingProjectile {
public:
    static constexpr float SPEED = 3.f;
    void flyToPosition(engine::Vector3 pos, float damage, int32_t goThroughCount);
    const char* typeName() const override { return "AxeProjectile"; }
};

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

class ThrowingAxeDirector : public HeroSkillDirector {
public:
    static constexpr float THROW_DISTANCE = 6.f;
    engine::Ref<ObjectPoolerInactive> fxProjectilePooler;
    engine::Ref<engine::AudioSource> sound;
    const char* typeName() const override { return "ThrowingAxeDirector"; }

protected:
    bool firesInBursts() const override { return true; }
    void spawnBurstOne() override;
    void onBurstEnd() override { playSound(sound); }
};

class ShurikenDirector : public HeroSkillDirector {
public:
    static constexpr float SPREAD = 2.f;
    static constexpr float TARGET_OFFSET_Y = -7.f;
    engine::Ref<ObjectPoolerInactive> fxProjectilePooler;
    engine::Ref<engine::AudioSource> sound;
    const char* typeName() const override { return "ShurikenDirector"; }

protected:
    bool firesInBursts() const override { return true; }
    void spawnBurstOne() override;
    void onBurstEnd() override { playSound(sound); }
};

// ---- whirlwind ----

class Whirlwind : public SvvSkillProjectile {
public:
    engine::Ref<engine::Transform> jumpLayer;
    engine::Ref<DamageTrigger> damageTrigger;
    engine::Vector2 swayDirection{};

    void flyToPosition(engine::Vector3 pos, float damage, float flightTime);
    void inactivate() override;
    const char* typeName() const override { return "Whirlwind"; }

private:
    void sway(float sign);
};

class WhirlwindDirector : public HeroSkillDirector {
public:
    static constexpr float FLIGHT_SPEED = 1.4f;
    engine::Ref<ObjectPoolerInactive> fxProjectilePooler;
    const char* typeName() const override { return "WhirlwindDirector"; }

protected:
    bool firesInBursts() const override { return true; }
    void spawnBurstOne() override;
};
