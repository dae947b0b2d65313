#pragma once
// A focused beam from the hero's shooting point, following its target (the skill: FocusedLaser.h).
#include <cstdint>
#include <memory>

#include "Game/Day/SkillDirector/SkillProjectile.h"
#include "Game/Day/SkillDirector/SkillPulse.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/BoxCollider2D.h"

struct FocusedLaserProjectileData {
    int32_t subProjectileCount = 0;  // sub-beams that follow each shot
    void reset() { subProjectileCount = 0; }
};

class FocusedLaserProjectile : public SkillProjectile {
public:
    static constexpr float RETARGET_SPEED = 3.f;  // world units per second of the day clock
    static constexpr float LOCK_SHARE = 0.98f;    // a swing step covering more than this locks on
    static constexpr float LOOSE_LENGTH = 5.f;    // a beam fired without a target reaches this far

    engine::Ref<engine::BoxCollider2D> boxCollider;
    std::shared_ptr<FocusedLaserProjectileData> projectileData;  // main beams; the beam does not read it

    void attack(engine::Vector3 direction) override;
    void attack(Enemy* enemy) override;
    void onGameplayFrame() override;
    void hitEnemy(Enemy* enemy) override;
    void clearNextTarget() { nextTarget_ = nullptr; }

    int32_t pulsesLeft() const { return pulse_.pulsesLeft; }
    Enemy* trackedEnemy() const { return trackedEnemy_.get(); }
    Enemy* nextTarget() const { return nextTarget_.get(); }
    engine::Vector3 targetPoint() const { return targetPoint_; }

    const char* typeName() const override { return "FocusedLaserProjectile"; }

private:
    engine::Routine track(engine::Ref<Enemy> enemy);
    void aimAt(engine::Vector3 point);
    static bool alive(const Enemy* enemy);

    SkillPulse pulse_;
    engine::Ref<Enemy> nextTarget_;
    engine::Ref<Enemy> trackedEnemy_;
    engine::Vector3 targetPoint_{};
};
