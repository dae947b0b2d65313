#pragma once
// A fire sphere, or a spark thrown off one (the skill: FlameSphere.h).
#include <cstdint>
#include <memory>

#include "Game/Day/SkillDirector/SkillProjectile.h"

struct FlameSphereProjectileData {
    int32_t subProjectileCount = 0;  // sparks thrown off at every hit of a main sphere
    void reset() { subProjectileCount = 0; }
};

class FlameSphereProjectile : public SkillProjectile {
public:
    // The director's data on main spheres; none on sparks.
    std::shared_ptr<FlameSphereProjectileData> projectileData;

    void onHitEnemy(Enemy* enemy) override;

    const char* typeName() const override { return "FlameSphereProjectile"; }
};
