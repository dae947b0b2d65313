#pragma once
// The monster the user steers in the reaper night. It stands still through the preparation (the user
// picks a first card meanwhile), then the stick moves it: it attacks a door of an occupied room
// while it touches it, kills the survivors it touches, heals on a recovery spot, and gains
// experience (1 per hit on a door, 15-19 per kill). Each level brings a reaper card to pick.
//
// Picks never overlap: a level-up while a pick is open waits until that one has closed.
#include <cstdint>
#include <memory>

#include "Game/Night/Boss.h"
#include "Game/Night/IJoystick.h"

class BossMain : public Boss {
public:
    static constexpr const char* TYPE_NAME = "BossMain";
    // Engine seconds from the monster's start to the first card.
    static constexpr float INITIAL_PICK_DELAY = 1.f;
    static constexpr int32_t XP_PER_HIT = 1;
    static constexpr int32_t XP_KILL_MIN = 15;
    static constexpr int32_t XP_KILL_MAX = 19;
    static constexpr float STILL_LENGTH = 1e-5f;

    // What steers it; the window's stick (or the keys) when none is set before it starts.
    std::shared_ptr<IJoystick> joystickSource;

    int32_t xpProgress() const { return xpProgress_; }
    int32_t xpLevelUp() const { return xpLevelUp_; }
    AnimationState animationState() const { return animationState_; }
    // Card picks asked for and not yet shown (the one on screen is not counted).
    int32_t pendingPicks() const { return pendingPicks_; }
    bool isPickOpen() const;
    // The stick steers it (the preparation is over).
    bool isSteering() const { return isSteering_; }

    // At most one level per call; the surplus stays as progress.
    void gainXp(int32_t amount);
    void killPlayer(Player* player) override;
    bool isMain() const override { return true; }

    // One frame of steering by `direction` (any length; normalised here).
    void steer(engine::Vector2 direction);

    const char* typeName() const override { return TYPE_NAME; }

protected:
    void awake() override;
    void start() override;
    void onSpawn() override;
    void onAttackHit() override { gainXp(XP_PER_HIT); }
    void onTriggerEnter2D(const engine::Contact2D& contact) override;
    void onTriggerExit2D(const engine::Contact2D& contact) override;
    // What a touch that began earlier gives now: a door whose room has filled since, a spot
    // standing on which the monster has been hurt since.
    void onTriggerStay2D(const engine::Contact2D& contact) override;

private:
    static engine::Routine waitForPrepairation(engine::Ref<BossMain> self);
    static engine::Routine updateMovement(engine::Ref<BossMain> self);
    void updateAnimation(engine::Vector2 direction);
    void updateVelocity(engine::Vector2 direction);
    // Opens the card pick now, or queues it behind the one on screen.
    void requestBuffPick(bool isInitial);
    void openBuffPick(bool isInitial);
    void onBuffPickClosed();

    int32_t xpProgress_ = 0;
    int32_t xpLevelUp_ = 0;
    AnimationState animationState_ = AnimationState::Idle;
    int32_t pendingPicks_ = 0;
    bool isSteering_ = false;
    engine::Ref<engine::Behaviour> openPick_;
};
