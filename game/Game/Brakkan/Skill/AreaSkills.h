#pragma once
// The skills that strike areas: black holes that fall near the hero, blast and pull monsters into
// their centre; the freeze pulse around the hero; the electric wave around the hero; thunder bombs
// thrown out in a star that blow up on the first monster they touch.
#include <functional>

#include "Game/Brakkan/HeroWeapons.h"
#include "Game/Brakkan/Skill/HeroSkillDirector.h"
#include "Kestrum/Utility/ObjectPooler.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class ParticleSystem;
}
class Monster;

// ---- black hole ----

class BlackHoleProjectile : public SvvSkillProjectile {
public:
    static constexpr float FALL_HEIGHT = 10.f;
    static constexpr float FALL_DELAY = 0.1f;
    static constexpr float FALL_SECONDS = 0.5f;
    static constexpr float AFTER_SECONDS = 0.3f;
    engine::Ref<engine::GameObject> fx;
    engine::Ref<engine::Transform> trail;

    // Falls onto pos and calls onBlast when it lands.
    void activateAtPosition(engine::Vector3 pos, std::function<void()> onBlast);
    // Puts the trail back under the hole and switches the hole off.
    void inactivate() override;
    const char* typeName() const override { return "BlackHoleProjectile"; }
};

class BlackHoleImpact : public engine::Behaviour {
public:
    engine::Ref<DamageTrigger> damageTrigger;
    void activateAtPosition(engine::Vector3 pos, float damage);
    const char* typeName() const override { return "BlackHoleImpact"; }
};

class BlackHolePull : public engine::Behaviour {
public:
    engine::Ref<PullTrigger> pullTrigger;
    float pullDuration = 0;
    void activateAtPosition(engine::Vector3 pos, float duration);
    void inactivate();
    const char* typeName() const override { return "BlackHolePull"; }

protected:
    void awake() override;
};

class BlackHoleDirector : public HeroSkillDirector {
public:
    static constexpr float MAX_OFFSET = 3.8f;
    static constexpr float MIN_OFFSET = 1.14f;
    static constexpr float PULL_DELAY = 0.1f;
    engine::Ref<ObjectPoolerInactive> fxProjectilePooler;
    engine::Ref<ObjectPoolerInactive> fxImpactPooler;
    engine::Ref<ObjectPoolerInactive> fxPullPooler;
    engine::Ref<engine::AudioSource> soundImpact;
    engine::Ref<engine::AudioSource> soundPull;

    void spawnOne();
    // A draw in [-3.8, 3.8] kept at least 1.14 away from 0 on its side (0 counts as negative).
    static float randomOffset();
    static float offsetOf(float draw);
    void pause() override;
    void resume() override;
    const char* typeName() const override { return "BlackHoleDirector"; }

protected:
    bool firesInBursts() const override { return true; }
    void spawnBurstOne() override { spawnOne(); }

private:
    void blast(engine::Vector3 point);
};

// ---- freeze ----

class FreezeDirector : public HeroSkillDirector {
public:
    static constexpr float TRIGGER_DELAY = 0.1f;
    engine::Ref<engine::Transform> root;
    engine::Ref<engine::ParticleSystem> fx;
    engine::Ref<FreezeTrigger> freezeTrigger;
    engine::Ref<ObjectPoolerInactive> fxImpactPooler;
    engine::Ref<engine::AudioSource> sound;

    void setData(const HeroSkill& record) override;
    void freezeMonster(Monster* monster);
    const char* typeName() const override { return "FreezeDirector"; }

protected:
    void start() override;
    void fire() override;
};

// ---- electric wave ----

class ElectricWaveDirector : public HeroSkillDirector {
public:
    engine::Ref<engine::Transform> root;
    engine::Ref<engine::ParticleSystem> fx;
    engine::Ref<DamageTrigger> damageTrigger;
    engine::Ref<engine::AudioSource> sound;

    void setData(const HeroSkill& record) override;
    const char* typeName() const override { return "ElectricWaveDirector"; }

protected:
    void fire() override;
};

// ---- thunder bombs ----

class ThunderBombProjectile : public SvvSkillProjectile {
public:
    std::function<void(ThunderBombProjectile*)> onCollideEnemyCallback;
    // Moves by offset in duration seconds, slowing down, and vanishes at the end.
    void flyToRelativePosition(engine::Vector3 offset, float duration);
    const char* typeName() const override { return "ThunderBombProjectile"; }

protected:
    void onTriggerEnter2D(const engine::Contact2D& contact) override;
};

class LightningBlastImpact : public engine::Behaviour {
public:
    engine::Ref<DamageTrigger> damageTrigger;
    engine::AudioClipRef explosionSound;
    void activateAtPosition(engine::Vector3 pos, float damage);
    const char* typeName() const override { return "LightningBlastImpact"; }
};

class ThunderBombDirector : public HeroSkillDirector {
public:
    static constexpr float PROJECTILE_RANGE = 5.f;
    engine::Ref<ObjectPoolerInactive> fxProjectilePooler;
    engine::Ref<ObjectPoolerInactive> fxImpactPooler;
    engine::Ref<engine::AudioSource> soundEject;

    void onBombHitMonster(ThunderBombProjectile* bomb);
    const char* typeName() const override { return "ThunderBombDirector"; }

protected:
    void fire() override;
};
