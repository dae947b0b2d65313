#pragma once
// A lightning strike on its target (the skill: LightningStrike.h).
#include <memory>

#include "Game/Day/SkillDirector/SkillProjectile.h"
#include "engine/render/ParticleSystem.h"

struct LightningStrikeProjectileData {
    float paralyzedDuration = 0;  // seconds every strike paralyses for
};

class LightningStrikeProjectile : public SkillProjectile {
public:
    engine::Ref<engine::ParticleSystem> vfx;  // may be absent
    std::shared_ptr<LightningStrikeProjectileData> projectileData;
    float vfxTime = 0;

    void attack(Enemy* enemy) override;
    using SkillProjectile::attack;
    void onGameplayFrame() override;
    void returnToPool() override;
    void onHitEnemy(Enemy* enemy) override;
    void consumePenetration(Enemy* /*enemy*/) override {}

    const char* typeName() const override { return "LightningStrikeProjectile"; }
};
