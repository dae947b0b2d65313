#pragma once
// A whirlwind, with the ring that pulls enemies toward its centre (the skill: Hurricane.h).
#include <cstdint>
#include <memory>

#include "Game/Day/SkillDirector/HurricaneSubPullingCollider.h"
#include "Game/Day/SkillDirector/SkillProjectile.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"

struct HurricaneProjectileData {
    int32_t subHurricaneCount = 0;  // whirlwinds thrown off at each hit
    void reset() { subHurricaneCount = 0; }
};

class HurricaneProjectile : public SkillProjectile {
public:
    engine::Ref<engine::ParticleSystem> vfx;
    engine::Ref<engine::CircleCollider2D> subCircleCollider;
    engine::Ref<HurricaneSubPullingCollider> pullingCollider;
    // The director's data on a shot's whirlwinds; none on thrown-off ones.
    std::shared_ptr<HurricaneProjectileData> projectileData;

    void onHitEnemy(Enemy* enemy) override;

    const char* typeName() const override { return "HurricaneProjectile"; }

protected:
    void start() override;

private:
    void pullEnemy(Enemy* enemy);
    static void releaseEnemy(Enemy* enemy);
};
