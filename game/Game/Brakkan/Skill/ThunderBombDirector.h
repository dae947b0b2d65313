#pragma once
// The thunder bombs: thrown out in a star; each blows up on the first monster it touches.
#include "Game/Brakkan/Skill/HeroSkillDirector.h"
#include "Game/Brakkan/Skill/ThunderBombProjectile.h"
#include "Kestrum/Utility/ObjectPooler.h"
#include "Kestrum/Utility/ObjectPoolerInactive.h"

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
