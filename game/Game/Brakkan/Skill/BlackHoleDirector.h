#pragma once
// The black holes: a burst of them near the hero, each blasting and then pulling.
#include "Game/Brakkan/Skill/HeroSkillDirector.h"
#include "Kestrum/Utility/ObjectPooler.h"
#include "Kestrum/Utility/ObjectPoolerInactive.h"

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
