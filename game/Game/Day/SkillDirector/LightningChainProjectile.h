/*
 * Declares the bolt's timing and the state of one flight, which attack() rearms on each reuse and
 * returnToPool() partly clears.
 */
#pragma once
// A lightning bolt of the chain, main or sub-bolt (the skill: LightningChain.h).
#include <cstdint>
#include <memory>

#include "Game/Day/SkillDirector/SkillProjectile.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

struct LightningChainProjectileData {
    int32_t extraEjections = 0;  // jumps added by upgrades
    void reset() { extraEjections = 0; }
};

class LightningChainProjectile : public SkillProjectile {
public:
    static constexpr int32_t PULSES = 2;
    static constexpr float PULSE_INTERVAL = 0.2f;
    // Start value of the remaining lifetime, which animate() checks before each frame; the return
    // to the pool hangs on the pulses instead.
    static constexpr float ALIVE_SECONDS = 0.45f;
    static constexpr float FRAME_SECONDS = 0.1f;

    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::BoxCollider2D> boxCollider;
    // The director's data on main bolts; none on sub-bolts, which never chain.
    std::shared_ptr<LightningChainProjectileData> projectileData;

    using SkillProjectile::attack;
    void attack(Enemy* enemy) override;
    void onGameplayFrame() override;
    void hitEnemy(Enemy* enemy) override;
    void returnToPool() override;

    Enemy* target() const { return target_.get(); }
    int32_t spriteIndex() const { return spriteIndex_; }
    int32_t pulsesLeft() const { return pulsesLeft_; }
    int32_t chainsLeft() const { return chainsLeft_; }

    const char* typeName() const override { return "LightningChainProjectile"; }

private:
    void spawnChain(Enemy* from);
    void setCollider(bool on);
    engine::Routine animate();

    engine::Ref<Enemy> target_;
    // Not reset by attack(), so a reused bolt goes on from the frame where it stopped.
    int32_t spriteIndex_ = 0;
    int32_t pulsesLeft_ = 0;
    float pulseInterval_ = PULSE_INTERVAL;
    // Day-clock time of the latest pulse, kept across reuse; the next pulse waits until
    // pulseInterval_ has passed since then.
    float lastPulseTime_ = 0;
    // Gameplay steps counted since the collider was last opened.
    int32_t pulseFrames_ = 0;
    int32_t chainsLeft_ = 0;
};
