/*
 * Runs a pooled burst from explode() until its duration is used up. explode() sets the records,
 * sizes the circle and switches the trigger on; contacts then deal damage through the director's
 * applyGemBuff. The frame handler counts the time down and drives the particles from the same
 * clock. returnToPool ends the burst, and also serves a burst that has no record.
 */
#include "Game/Day/SkillDirector/SkillExplosion.h"

#include "Game/Day/Enemy.h"
#include "Game/Day/GameController.h"
#include "Game/Day/SkillDirector/SkillDirector.h"
#include "Kestrum/Utility/GameConfig.h"

void SkillExplosion::onEnable() {
    engine::Ref<SkillExplosion> self(this);
    frameToken_ = GameController::onGameplayFrame().add([self](float) {
        if (self) self->onGameplayFrame();
    });
}

void SkillExplosion::onDisable() {
    if (frameToken_) GameController::onGameplayFrame().remove(frameToken_);
    frameToken_ = 0;
}

void SkillExplosion::returnToPool() {
    gameObject()->setActive(false);
    // The trigger stays off until the next explode(), so reactivating the pooled object does not
    // by itself bring contacts.
    if (colliderTrigger) colliderTrigger->setEnabled(false);
    transform()->setLocalPosition({0, 0, 0});
    remainingDuration_ = 0;
}

void SkillExplosion::explode(SkillDirector* skillDirector, std::shared_ptr<SkillAsset> explosionAsset) {
    skillDirector_ = skillDirector;
    if (!explosionAsset && skillDirector) explosionAsset = skillDirector->explosionAsset();
    explosionAsset_ = std::move(explosionAsset);
    if (!explosionAsset_) {
        returnToPool();
        return;
    }
    remainingDuration_ = explosionAsset_->explosionDuration;
    engine::CircleCollider2D* circle = colliderTrigger.get();
    if (explosionAsset_->damageRange > 0 && circle) {
        engine::Transform* t = transform();
        const float current = circle->radius() * t->localScale().x;
        // A zero-sized circle cannot be scaled to a radius; it keeps its template's size.
        if (current > 0) {
            // Measured against the present scale, so reuse does not compound: radius 0.5 at scale
            // 2 is 1, and a range of 3 gives k = 3 and scale 6. A next burst of 1.5 gets k = 0.5.
            const float k = explosionAsset_->damageRange / current;
            t->setLocalScale(t->localScale() * k);
        }
    }
    // Enabled only after scaling, so the trigger starts at its final size.
    if (circle) circle->setEnabled(true);
    fxTime_ = 0;
    simulateFx(0);
}

void SkillExplosion::simulateFx(float time) {
    if (engine::ParticleSystem* fx = fxExplosion.get()) fx->simulate(time, true);
}

void SkillExplosion::onGameplayFrame() {
    if (remainingDuration_ <= 0) return;
    GameController* c = GameController::instance();
    const float dt = c ? c->deltaTime() : 0.f;
    remainingDuration_ -= dt;
    if (remainingDuration_ <= 0) returnToPool();
    fxTime_ += dt;
    // The particles get the total time since the burst began, not the frame's step.
    simulateFx(fxTime_);
}

void SkillExplosion::onTriggerEnter2D(const engine::Contact2D& contact) {
    if (!contact.compareTag(GameConfig::TAG_ENEMY)) return;
    Enemy* enemy = contact.getComponentInParent<Enemy>();
    // A contact can still arrive after the burst has gone back to its pool; the active check drops
    // it.
    if (!enemy || !gameObject()->activeInHierarchy()) return;
    hitEnemy(enemy);
}

void SkillExplosion::dealDamage(Enemy* enemy, const DamageData& damageData) { enemy->takeDamage(damageData); }

void SkillExplosion::hitEnemy(Enemy* enemy) {
    SkillDirector* director = skillDirector_.get();
    if (!director || !explosionAsset_) return;
    // Taking damage may remove the enemy, so the reference is tested again before the hook gets
    // the pointer.
    engine::Ref<Enemy> target(enemy);
    dealDamage(enemy, director->applyGemBuff(*enemy, explosionAsset_->damage));
    if (target) onHitEnemy(enemy);
}
