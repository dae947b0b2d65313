/*
 * Starts one strong healing per spawn when a hit finds the enemy already low on health, and shows
 * a particle effect while it lasts.
 */
#include "Game/Day/EnemyTreant.h"

#include "Game/Day/GameController.h"
#include "Game/Day/Wall.h"
#include "Kestrum/Utility/GameConfig.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/TExtension.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

void EnemyTreant::onSpawned() {
    Enemy::onSpawned();
    if (vfx) vfx->stop(true);
    hasHealed_ = false;
}

void EnemyTreant::modifyIncomingDamage(DamageData& damageData) {
    // Health is read before the base handles the hit: one that takes it from 35 % to 25 % starts
    // nothing, the next one does.
    const float before = hpPercent();
    Enemy::modifyIncomingDamage(damageData);
    if (!hasHealed_ && before < HEAL_HP_THRESHOLD) {
        startHealing(HEAL_PERCENT, HEAL_DURATION);
        healStartTime_ = GameController::getTimeWithOffset(0.f);
        if (vfx) vfx->play();
        hasHealed_ = true;
    }
}

void EnemyTreant::updatePerFrame() {
    Enemy::updatePerFrame();
    if (hasHealed_ && vfx && GameController::getTimeWithOffset(0.f) > healStartTime_ + HEAL_DURATION) vfx->stop();
}

void EnemyTreant::die() {
    startHealing(0, 0);
    Enemy::die();
}
