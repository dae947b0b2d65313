/*
 * Declares an enemy that speeds up for random stretches, with the ranges both rolls are drawn
 * from.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "Game/Day/Enemy.h"
#include "engine/render/ParticleSystem.h"

// Speed bursts: now and then twice as fast for a while.
class EnemyBasilisk : public Enemy {
public:
    static constexpr float BURST_SPEED_DURATION_MIN = 10.f, BURST_SPEED_DURATION_MAX = 20.f;
    static constexpr float NEXT_BURST_MIN = 5.f, NEXT_BURST_MAX = 20.f;
    static constexpr float BURST_SPEED_BUFF = 1.f;

    void onSpawned() override;
    void updatePerFrame() override;
    bool isBursting() const { return isBursting_; }
    float nextBurstTime() const { return nextBurstTime_; }
    float burstDuration() const { return burstDuration_; }
    const char* typeName() const override { return "EnemyBasilisk"; }

private:
    void schedule();
    // Clock time at which the next burst may start; during a burst it still holds that burst's
    // start, because the end is worked out from it.
    float nextBurstTime_ = 0;
    bool isBursting_ = false;
    float burstDuration_ = 0;
};
