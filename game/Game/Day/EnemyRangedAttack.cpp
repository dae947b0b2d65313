/*
 * Replaces the base's strike with a shot pulled from the pool for this enemy's id; without a
 * controller or pool the attack does nothing.
 */
#include "Game/Day/EnemyRangedAttack.h"

#include "Game/Day/EnemyProjectile.h"

#include "Game/Day/GameController.h"
#include "Game/Day/Wall.h"
#include "Kestrum/Utility/GameConfig.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/TExtension.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

void EnemyRangedAttack::attack() {
    GameController* c = GameController::instance();
    ObjectPooler* pool = c ? c->getEnemyProjectilePooler(enemyAsset_.id) : nullptr;
    if (!pool) return;
    // Without an emission point the shot starts at the enemy's own position.
    const engine::Vector3 from = emissionPoint ? emissionPoint->position() : position();
    if (auto* shot = pool->pullCastedObjectNSetPosition<EnemyProjectile>(from, true)) shot->setOwner(this);
}
