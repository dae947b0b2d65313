/*
 * Restarts healing and its particle effect with each incoming hit, and stops the effect once the
 * healing time is over.
 */
#include "Game/Day/EnemySlimeBoss.h"

#include "Game/Day/GameController.h"
#include "Game/Day/Wall.h"
#include "Kestrum/Utility/GameConfig.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/TExtension.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

void EnemySlimeBoss::onSpawned() {
    Enemy::onSpawned();
    if (vfx) vfx->stop(true);
    // Must follow the base's onSpawned(), which sets the count to 2.
    splitCount_ = BOSS_SPLIT_COUNT;
}

void EnemySlimeBoss::modifyIncomingDamage(DamageData& damageData) {
    Enemy::modifyIncomingDamage(damageData);
    startHealing(RECOVER_PERCENT, RECOVER_SECONDS);
    if (vfx) vfx->play();
}

void EnemySlimeBoss::updatePerFrame() {
    Enemy::updatePerFrame();
    if (vfx && GameController::getTimeWithOffset(0.f) > lastHealedTime_ + RECOVER_SECONDS) vfx->stop();
}
