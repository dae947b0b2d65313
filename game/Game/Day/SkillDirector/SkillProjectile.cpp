/*
 * Flies a pooled projectile in a straight line and settles what happens when it touches an enemy.
 * A launch needs setData first, for the records, penetration and sound, and then attack, which
 * fixes the direction and starts the lifetime. A contact passes the exclusion and ground-skill
 * checks, then goes through damage, hook, explosion and penetration in hitEnemy. Flight ends
 * through returnToPool when the lifetime runs out or a ballistic projectile is used up. Disabling
 * the object drops the frame subscription and stops a looping sound.
 */
#include "Game/Day/SkillDirector/SkillProjectile.h"

#include <algorithm>
#include <cmath>

#include "Game/Day/Enemy.h"
#include "Game/Day/GameController.h"
#include "Game/Day/SkillDirector/SkillDirector.h"
#include "Game/Day/SkillDirector/SkillExplosion.h"
#include "Helper/GameplayHelper.h"
#include "Kestrum/Utility/GameConfig.h"
#include "Kestrum/Utility/ObjectPooler.h"
#include "Kestrum/Utility/SoundManager.h"
#include "engine/core/Random.h"

float skillFanAngle(int32_t i, float stepDegrees) {
    // Integer division pairs the indices, and the parity picks the side: with a step of 10, i = 3
    // gives 10 * (1 + 1) and so -20.
    const float step = stepDegrees * static_cast<float>(i / 2 + 1);
    return i % 2 == 0 ? step : -step;
}

engine::Vector3 randomSkillDirection() {
    // A draw of exactly 1 would be the same direction as 0; keep it below.
    const float degrees = std::min(engine::Random::value(), std::nextafter(1.f, 0.f)) * 360.f;
    return GameplayHelper::getDirectionFromBaseAndAngleOffet({1, 0, 0}, degrees);
}

SkillProjectile* SkillProjectile::pullAtEnemy(ObjectPooler* pool, Enemy* struck) {
    SkillProjectile* p = pool ? pool->pullCastedObject<SkillProjectile>(false) : nullptr;
    if (!p) return nullptr;
    if (struck) {
        // Exclusion and position are set while the object is inactive; activated first, its
        // trigger could strike this enemy or touch others at the old place.
        p->addEnemyToListExclude(struck);
        p->transform()->setPosition(struck->position());
    }
    p->gameObject()->setActive(true);
    return p;
}

void SkillProjectile::launchAtRandomEnemy(SkillDirector* director, std::shared_ptr<SkillAsset> asset, Enemy* from) {
    GameController* c = GameController::instance();
    Enemy* target = c ? c->getRandomEnemy() : nullptr;
    // Has to come before attack, which reads the lifetime from the record set here.
    setData(director, std::move(asset), nullptr);
    // A projectile leaving `from` starts at its position, so aiming at it would give almost no
    // direction.
    if (!target || target == from) attack(randomSkillDirection());
    else attack(target);
}

void SkillProjectile::onEnable() {
    engine::Ref<SkillProjectile> self(this);
    frameToken_ = GameController::onGameplayFrame().add([self](float) {
        if (self) self->onGameplayFrame();
    });
}

void SkillProjectile::onDisable() {
    if (frameToken_) GameController::onGameplayFrame().remove(frameToken_);
    frameToken_ = 0;
    stopReleaseSound();
}

HeroSkillId SkillProjectile::directorSkillId() const {
    const SkillDirector* d = skillDirector_.get();
    return d ? d->skillId() : HeroSkillId::None;
}

SkillProjectile* SkillProjectile::setData(SkillDirector* skillDirector, std::shared_ptr<SkillAsset> projectileSkillAsset,
                                          std::shared_ptr<SkillAsset> explosionAsset) {
    skillDirector_ = skillDirector;
    projectileSkillAsset_ = std::move(projectileSkillAsset);
    explosionAsset_ = std::move(explosionAsset);
    // Each projectile counts down its own copy, leaving the shared record untouched.
    remainingPenetration_ = projectileSkillAsset_ ? projectileSkillAsset_->penetration : 0;
    playReleaseSound();
    return this;
}

void SkillProjectile::setMovementDirection(engine::Vector3 direction) {
    const float length = direction.magnitude();
    // Written as a negated comparison so that a NaN length also ends up here, before the division.
    if (!(length > MIN_DIRECTION_LENGTH)) {
        // No direction to face: the projectile keeps its rotation and stands still.
        movementDirectionNormalized_ = {};
        return;
    }
    // atan2 gives radians and the factor turns them into degrees: direction (3, 4) faces about
    // 53.13 degrees and normalizes to (0.6, 0.8).
    transform()->setRotationZ(std::atan2(direction.y, direction.x) * 57.29577951308232f);
    movementDirectionNormalized_ = direction / length;
}

void SkillProjectile::attack(engine::Vector3 direction) {
    setMovementDirection(direction);
    // The lifetime starts even without a usable direction, so a projectile standing still expires
    // as well.
    remainingLifetime_ = projectileSkillAsset_ ? projectileSkillAsset_->projectileLifetime : 0.f;
}

void SkillProjectile::attack(Enemy* enemy) {
    if (!enemy) return;
    // The direction is taken once, at launch; the projectile does not follow an enemy that moves
    // away.
    attack(enemy->position() - transform()->position());
}

void SkillProjectile::addEnemyToListExclude(Enemy* enemy) { listExcludedEnemy_.emplace_back(enemy); }

bool SkillProjectile::isExcluded(const Enemy* enemy) const {
    return std::any_of(listExcludedEnemy_.begin(), listExcludedEnemy_.end(),
                       [enemy](const engine::Ref<Enemy>& e) { return e.get() == enemy; });
}

void SkillProjectile::returnToPool() {
    gameObject()->setActive(false);
    transform()->setLocalPosition({0, 0, 0});
    remainingLifetime_ = 0;
    // Without this, the next shot from the pool would pass through enemies excluded for this one.
    // One hit can call returnToPool twice, so an override must bear repetition.
    listExcludedEnemy_.clear();
}

void SkillProjectile::onGameplayFrame() {
    if (remainingLifetime_ <= 0 || !projectileSkillAsset_) return;
    GameController* c = GameController::instance();
    const float dt = c ? c->deltaTime() : 0.f;
    remainingLifetime_ -= dt;
    engine::Transform* t = transform();
    // Speed is read from the shared record on each frame: at speed 10, a 0.02 s frame moves it by
    // 0.2.
    t->setPosition(t->position() + movementDirectionNormalized_ * (projectileSkillAsset_->projectileSpeed * dt));
    if (remainingLifetime_ <= 0) returnToPool();
}

void SkillProjectile::onTriggerEnter2D(const engine::Contact2D& contact) {
    if (!contact.compareTag(GameConfig::TAG_ENEMY)) return;
    Enemy* enemy = contact.getComponentInParent<Enemy>();
    if (!enemy || isExcluded(enemy) || !gameObject()->activeInHierarchy()) return;
    onEnemyContact(enemy);
}

void SkillProjectile::onEnemyContact(Enemy* enemy) {
    // A flying enemy touched by a ground skill is passed over entirely: no damage, no explosion
    // and no penetration used.
    if (!enemy->enemyAsset().canFly || !GameplayHelper::isGroundSkill(directorSkillId())) hitEnemy(enemy);
}

void SkillProjectile::dealDamage(Enemy* enemy, const DamageData& damageData) { enemy->takeDamage(damageData); }

void SkillProjectile::hitEnemy(Enemy* enemy) {
    SkillDirector* director = skillDirector_.get();
    if (!director || !projectileSkillAsset_) return;
    engine::Ref<Enemy> target(enemy);
    dealDamage(enemy, director->applyGemBuff(*enemy, projectileSkillAsset_->damage));
    // The damage may have removed the enemy, and the steps below all need it.
    if (!target) return;
    onHitEnemy(enemy);
    tryExplode(enemy);
    // Comes last because it may return the projectile to the pool, which deactivates it, resets
    // its position and clears its exclusions.
    consumePenetration(enemy);
}

void SkillProjectile::tryExplode(Enemy* enemy) {
    // The projectile's own record decides whether there is a burst; the burst itself then takes
    // the director's explosion record, as explode() gets none.
    if (projectileSkillAsset_ && projectileSkillAsset_->damageRange > 0 && projectileSkillAsset_->rangeDamage > 0)
        spawnExplosion(enemy);
}

void SkillProjectile::spawnExplosion(Enemy* enemy) {
    SkillDirector* director = skillDirector_.get();
    ObjectPooler* pool = director ? director->explosionPooler.get() : nullptr;
    if (!pool || !enemy) return;
    if (SkillExplosion* explosion = pool->pullCastedObjectNSetPosition<SkillExplosion>(enemy->position(), true))
        explosion->explode(director, nullptr);
}

void SkillProjectile::consumePenetration(Enemy* enemy) {
    // Other skills ignore penetration and fly on until their lifetime ends.
    if (!GameplayHelper::isBallisticSkill(directorSkillId())) return;
    stopAtBlockingEnemy(enemy);
    // Penetration counts the enemies passed after a hit: a value of 2 allows three hits, going 2,
    // 1, 0 and returning on the third.
    if (remainingPenetration_ <= 0) returnToPool();
    else --remainingPenetration_;
}

void SkillProjectile::stopAtBlockingEnemy(Enemy* enemy) {
    const int32_t id = enemy->enemyAsset().id;
    if (id == BLOCKING_ENEMY_ID_A || id == BLOCKING_ENEMY_ID_B) returnToPool();
}

void SkillProjectile::playReleaseSound() {
    if (!releaseSound.hasClip()) return;
    SoundManager* sound = SoundManager::instance().get();
    if (!sound) return;
    if (!releaseSound.loop) sound->playClip(releaseSound);
    else releaseSoundSource_ = sound->playClipStoppable(releaseSound);
}

void SkillProjectile::stopReleaseSound() {
    if (engine::AudioSource* source = releaseSoundSource_.get()) source->stop();
    releaseSoundSource_ = nullptr;
}
