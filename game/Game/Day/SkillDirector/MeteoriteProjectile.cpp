/*
 * Times a meteor's fall and sets off its bursts. setData() fixes the landing time from the
 * effect's lifetime, attack() arms the meteor without hurting anyone, and onGameplayFrame() bursts
 * it once the delay after landing has passed. The damage comes from the pooled explosions, not
 * from the meteor's own attack.
 */
#include "Game/Day/SkillDirector/MeteoriteProjectile.h"

#include "Game/Day/Enemy.h"
#include "Game/Day/GameController.h"
#include "Game/Day/SkillDirector/Meteorite.h"
#include "Game/Day/SkillDirector/SkillExplosion.h"
#include "Records/SkillAsset/MeteoriteAsset.h"

SkillProjectile* MeteoriteProjectile::setData(SkillDirector* skillDirector, std::shared_ptr<SkillAsset> projectileSkillAsset,
                                              std::shared_ptr<SkillAsset> explosionAsset) {
    MeteoriteDirector* director = MeteoriteDirector::instance();
    // The factor divides the lifetime below, so a value of zero or less is replaced by the
    // default.
    const float falling = director && director->falling() > 0 ? director->falling() : MeteoriteDirector::FALLING_DURATION;
    float startLifetime = 0;
    if (engine::ParticleSystem* fx = vfx.get()) {
        // The authored values, kept once: a reused meteor restores them when it goes back.
        if (!hasBase_) {
            baseStartLifetime_ = fx->main.startLifetime;
            baseSpeedModifier_ = fx->velocityOverLifetime.speedModifier;
            hasBase_ = true;
        }
        fx->velocityOverLifetime.enabled = true;
        fx->velocityOverLifetime.speedModifier = falling;
        // Speed and lifetime change together: at factor 1.75 an authored lifetime of 1.4 seconds
        // becomes 0.8. Without an effect the lifetime stays 0 and the meteor counts as landed at
        // once.
        fx->main.startLifetime = baseStartLifetime_ / falling;
        startLifetime = fx->main.startLifetime;
    }
    landingTime_ = GameController::getTimeWithOffset(startLifetime);
    return SkillProjectile::setData(skillDirector, std::move(projectileSkillAsset), std::move(explosionAsset));
}

void MeteoriteProjectile::attack(Enemy* enemy) {
    vfxTime_ = 0;
    target_ = enemy;
    const auto* record = dynamic_cast<const MeteoriteAsset*>(projectileSkillAsset_.get());
    // Read from the asset that setData() stored, so attack() has to follow it.
    explosionDelay_ = record ? record->explosionDelay : 0.f;
    exploded_ = false;
    remainingLifetime_ = projectileSkillAsset_ ? projectileSkillAsset_->projectileLifetime : 0.f;
}

void MeteoriteProjectile::onGameplayFrame() {
    // Where it fell: a meteor whose life ends on its bursting step is already back in its pool.
    const bool wasFalling = remainingLifetime_ > 0;
    const engine::Vector3 at = transform()->position();
    SkillProjectile::onGameplayFrame();
    GameController* c = GameController::instance();
    if (remainingLifetime_ > 0) {
        vfxTime_ += c ? c->deltaTime() : 0.f;
        if (engine::ParticleSystem* fx = vfx.get()) fx->simulate(vfxTime_, true);
    }
    // Landing at 10.8 with a delay of 0.3 bursts on the first step at or after 11.1. The test uses
    // the state before the base step, so a meteor that expires on this very step still bursts; one
    // that expired earlier does not.
    if (wasFalling && !exploded_ && GameController::getTimeWithOffset(0) - landingTime_ >= explosionDelay_) {
        exploded_ = true;
        explodeAt(at);
    }
}

void MeteoriteProjectile::explodeAt(engine::Vector3 at) {
    auto* director = dynamic_cast<MeteoriteDirector*>(skillDirector_.get());
    if (!director) return;
    if (ObjectPooler* pool = director->explosionPooler.get())
        if (SkillExplosion* e = pool->pullCastedObjectNSetPosition<SkillExplosion>(at, true)) e->explode(director, nullptr);
    if (!director->damageCenter()) return;
    if (ObjectPooler* pool = director->explosionPooler2.get())
        if (SkillExplosion* e = pool->pullCastedObjectNSetPosition<SkillExplosion>(at, true)) e->explode(director, nullptr);
}

// The enemy is ignored, so a burst asked for this way also goes off where the meteor is.
void MeteoriteProjectile::spawnExplosion(Enemy*) { explodeAt(transform()->position()); }

void MeteoriteProjectile::returnToPool() {
    SkillProjectile::returnToPool();
    if (engine::ParticleSystem* fx = vfx.get()) {
        if (hasBase_) {
            // Puts the authored values back, as setData() overwrote them on the shared effect
            // component for this fall.
            fx->main.startLifetime = baseStartLifetime_;
            fx->velocityOverLifetime.speedModifier = baseSpeedModifier_;
        }
        fx->stop(true);
    }
    target_ = nullptr;
}
