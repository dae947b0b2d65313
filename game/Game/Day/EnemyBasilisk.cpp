/*
 * Alternates an enemy between its normal speed and timed bursts: spawning rolls a start time and a
 * length, and the frame step switches the burst on and off against the controller's clock.
 */
#include "Game/Day/EnemyBasilisk.h"

#include "Game/Day/GameController.h"
#include "Game/Day/Wall.h"
#include "Kestrum/Utility/GameConfig.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/TExtension.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

void EnemyBasilisk::schedule() {
    nextBurstTime_ = GameController::getTimeWithOffset(0.f) + engine::Random::range(NEXT_BURST_MIN, NEXT_BURST_MAX);
    burstDuration_ = engine::Random::range(BURST_SPEED_DURATION_MIN, BURST_SPEED_DURATION_MAX);
}

void EnemyBasilisk::onSpawned() {
    Enemy::onSpawned();
    isBursting_ = false;
    schedule();
}

void EnemyBasilisk::updatePerFrame() {
    const float t = GameController::getTimeWithOffset(0.f);
    // Rolled at t = 100 with a wait of 8 and a length of 12, the burst starts past 108 and ends
    // past 120.
    if (!isBursting_ && t > nextBurstTime_) {
        isBursting_ = true;
        addSpeedBuff(BURST_SPEED_BUFF);
    } else if (isBursting_ && t > nextBurstTime_ + burstDuration_) {
        isBursting_ = false;
        schedule();
        addSpeedBuff(-BURST_SPEED_BUFF);
    }
    Enemy::updatePerFrame();
}
