/*
 * Moves a shot down the field on the controller's frame signal and damages the wall on contact,
 * then switches itself off.
 */
#include "Game/Day/EnemyProjectile.h"

#include "Game/Day/GameController.h"
#include "Game/Day/Wall.h"
#include "Kestrum/Utility/GameConfig.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/TExtension.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

void EnemyProjectile::setOwner(Enemy* enemy) {
    owner = enemy;
    ownerAttackDamage = enemy ? enemy->attackDamage() : 0;
}

void EnemyProjectile::onEnable() {
    engine::Ref<EnemyProjectile> self(this);
    // Listening lasts from enable to disable, so a switched-off shot does not move; the token kept
    // here is what onDisable() needs to unsubscribe.
    frameToken_ = GameController::onGameplayFrame().add([self](float) {
        if (self) self->moveStep();
    });
}

void EnemyProjectile::onDisable() {
    if (frameToken_) GameController::onGameplayFrame().remove(frameToken_);
    frameToken_ = 0;
}

void EnemyProjectile::moveStep() {
    GameController* c = GameController::instance();
    const float dt = c ? c->deltaTime() : 0.f;
    engine::Transform* t = transform();
    t->setPosition(t->position() + engine::Vector3{0, -1, 0} * (SPEED * dt));
}

void EnemyProjectile::onTriggerEnter2D(const engine::Contact2D& contact) {
    // The active check keeps a second contact, arriving after the shot has switched itself off,
    // from hurting the wall twice.
    if (!contact.compareTag(GameConfig::TAG_WALL) || !gameObject()->activeInHierarchy()) return;
    const int32_t damage = owner ? owner->attackDamage() : ownerAttackDamage;
    if (Wall* wall = Wall::instance()) wall->takeDamage(damage);
    gameObject()->setActive(false);
}
