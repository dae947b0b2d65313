#pragma once
// An arcane missile; a main one splits into sub-missiles on its hits (the skill: ArcaneMissile.h).
#include <cstdint>
#include <memory>

#include "Game/Day/SkillDirector/SkillProjectile.h"

struct ArcaneMissileProjectileData {
    int32_t splitMissileCount = 0;    // sub-missiles aimed at random enemies on each hit
    int32_t scatterMissileCount = 0;  // sub-missiles in random directions on each hit
    void reset() { splitMissileCount = scatterMissileCount = 0; }
};

class ArcaneMissileProjectile : public SkillProjectile {
public:
    // The director's data on main missiles; none on sub-missiles.
    std::shared_ptr<ArcaneMissileProjectileData> projectileData;

    void onHitEnemy(Enemy* enemy) override;

    const char* typeName() const override { return "ArcaneMissileProjectile"; }

private:
    void splitOnHit(Enemy* enemy);
};
