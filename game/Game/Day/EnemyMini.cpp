/*
 * Keeps an enemy on the controller's list from spawn to death, and destroys its object instead of
 * going through the base's death.
 */
#include "Game/Day/EnemyMini.h"

#include "Game/Day/GameController.h"
#include "Game/Day/Wall.h"
#include "Kestrum/Utility/GameConfig.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/TExtension.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

void EnemyMini::onSpawned() {
    Enemy::onSpawned();
    if (GameController* c = GameController::instance()) c->addEnemyToListAll(this);
}

void EnemyMini::die() {
    GameController* c = GameController::instance();
    // Off the list first, so the controller no longer finds it there when told of the death.
    if (c) c->removeEnemyFromListAll(this);
    engine::destroy(gameObject());
    if (c) c->onEnemyMiniDie();
}
