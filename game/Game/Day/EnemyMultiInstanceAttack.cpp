/*
 * Follows an attack with further strikes, one for each listed interval; with intervals 0.3 and 0.2
 * one attack makes three strikes.
 */
#include "Game/Day/EnemyMultiInstanceAttack.h"

#include "Game/Day/GameController.h"
#include "Game/Day/Wall.h"
#include "Kestrum/Utility/GameConfig.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/TExtension.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

void EnemyMultiInstanceAttack::attack() {
    Enemy::attack();
    instanceIndex_ = 0;
    instanceTime_ = GameController::getTimeWithOffset(0.f);
}

void EnemyMultiInstanceAttack::updatePerFrame() {
    Enemy::updatePerFrame();
    if (instanceTime_ <= 0) return;
    // No interval left (none authored): no extra strikes.
    if (instanceIndex_ >= static_cast<int32_t>(listInstanceAttackInterval.size())) {
        instanceTime_ = 0;
        return;
    }
    const float t = GameController::getTimeWithOffset(0.f);
    if (t > instanceTime_ + listInstanceAttackInterval[static_cast<size_t>(instanceIndex_)]) {
        // The base is called by name, because this class's attack() would start the series again.
        // A strike that falls while the enemy is blocked is left out, yet its turn is used up.
        if (!isBlocked()) Enemy::attack();
        ++instanceIndex_;
        instanceTime_ = instanceIndex_ < static_cast<int32_t>(listInstanceAttackInterval.size()) ? t : 0.f;
    }
}
