#pragma once
// A Brakkan monster: a body that each physics step walks straight at the hero, or along a fixed
// formation path, unless it is frozen or the run is paused; a black hole can pull it toward a
// point. Hero weapons hurt it; when its HP are gone it dies once, leaving a food worth the wave's
// experience and a death effect. Listens to the run's events: 101 pause, 102 resume, 104 time up
// (it dies a little later, not as a kill).
#include <cstdint>
#include <string>

#include "Records/SvvRecords.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "engine/core/Core.h"
#include "engine/tween/Tween.h"

namespace engine {
class Rigidbody2D;
}
class FreezeImpact;

class Monster : public engine::Behaviour, public EventListener<int> {
public:
    static constexpr float HIT_SLOW = 0.7f;
    static constexpr float HIT_SLOW_SECONDS_TRIGGER = 0.2f;
    static constexpr float HIT_SLOW_SECONDS_OVER_TIME = 0.1f;
    static constexpr float DEATH_DELAY = 0.2f;

    // Authored.
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::Transform> lookAtTransform;
    engine::Ref<engine::GameObject> fxHit;
    std::string prefabFoodDrop;
    float speed = 1.5f;
    float hp = 10.f;
    float damageTrigger = 5.f;
    float damagePerSecond = 5.f;

    void setKillingXp(int32_t xp) { killingXp_ = xp; }
    int32_t killingXp() const { return killingXp_; }
    bool isStopped() const { return isPaused_ || freezeTimeLeft_ > 0; }
    bool isDying() const { return dying_; }
    bool isHit() const { return isHit_; }
    bool isMovingByPair() const { return isMovingByPair_; }
    float pathRemaining() const { return pathRemaining_; }
    float freezeTimeLeft() const { return freezeTimeLeft_; }
    float pullTimeLeft() const { return pullTimeLeft_; }
    MovementAnimState animState() const { return animState_; }
    engine::Vector2 moveDirection() const { return moveDirection_; }
    // Places the monster at a world point (depth 0), body and transform alike.
    void placeAt(engine::Vector3 p);
    void setMovementByPair(engine::Vector3 start, engine::Vector3 end);
    void freeze(float duration, FreezeImpact* impact);
    void setPull(float duration, engine::Vector2 point);
    void takeHit(float damage);
    void takeDamageOverTime(float damage);
    // Dies once: a second call (two weapons, or time up on a dying monster) does nothing.
    void die(float delay);

    void OnEvent(int type) override;
    const char* typeName() const override { return "Monster"; }

protected:
    virtual void init() {}
    // Each physics step; the plain monster only follows its walking state (it has no animation).
    virtual void updateAnimation() { stepAnimState(); }
    // Walk once it moves on both axes, Freeze once it stands still; what changed (None when nothing did).
    MovementAnimState stepAnimState();
    void updateFacing();

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;
    void onTriggerEnter2D(const engine::Contact2D& contact) override;
    void onTriggerStay2D(const engine::Contact2D& contact) override;

    MovementAnimState animState_ = MovementAnimState::Walk;
    engine::Tween hitSlow_;
    engine::Vector2 moveDirection_{};

private:
    void takeDamage(float amount, float slowSeconds);
    void step(float dt);

    float currentSpeed_ = 0;
    bool isHit_ = false;
    bool isPaused_ = false;
    bool dying_ = false;
    int32_t killingXp_ = 0;
    bool isMovingByPair_ = false;
    engine::Vector3 pathDirection_{};
    float pathRemaining_ = 0;
    engine::Ref<FreezeImpact> freezeImpact_;
    float freezeTimeLeft_ = 0;
    float pullTimeLeft_ = 0;
    engine::Vector2 pullPoint_{};
    engine::Vector2 pullDirection_{};
    bool listening_ = false;
};
