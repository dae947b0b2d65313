#pragma once
// The computer-driven monster of the survival and endless nights: it chooses a survivor, follows an
// awake one or walks to a sleeper's door, breaks the door, walks in and kills the sleepers on
// contact, uses one of its skills now and then after a hit, leaves a room it has hit long enough,
// flees to the nearest recovery spot when badly hurt and levels up over a survival night.
// It only ever runs one walking plan: choosing again stops every routine of the monster first.
#include <cstdint>
#include <string>

#include "Game/Night/Boss.h"

namespace engine {
class DestinationSetter;
class Walker;
}  // namespace engine

class BossBot : public Boss {
public:
    static constexpr const char* TYPE_NAME = "BossBot";
    // The walking target's object is named by this prefix and the monster's name.
    static constexpr const char* TARGET_PREFIX = "BossTarget_";
    static constexpr float FIRST_FIND_DELAY = 0.5f;
    static constexpr float RETRY_DELAY = 2.f;
    static constexpr float FOLLOW_STEP = 0.1f;
    static constexpr float LEAVE_DELAY = 0.5f;
    static constexpr int32_t LEAVE_MIN_HITS = 10;
    static constexpr float LEAVE_CHANCE = 0.15f;
    static constexpr float SKILL_CHANCE = 0.5f;
    static constexpr float LEVEL_UP_CHANCE = 0.4f;
    static constexpr float TRAP_CHANCE = 0.5f;
    static constexpr float ESCAPE_HP_RATE = 0.25f;
    static constexpr float SPOT_BELOW = 0.4f;  // the walking target lies this far below a spot
    static constexpr float LEVEL_CHECK_SECONDS = 1.f;

    engine::Ref<engine::DestinationSetter> destinationSetter;
    engine::Ref<engine::Walker> walker;

    bool pendingLevelUp() const { return pendingLevelUp_; }
    // The walking target's transform; none before the monster started.
    engine::Transform* walkTarget() const;

    void findTarget();
    // The first awake survivor, else the first survivor of the first broken room that still holds
    // one; none when every survivor sleeps behind a whole door.
    Player* findPlayerNotSleeping() const;
    void moveToRoom(Room* room);
    void attackInsideRoom();
    void escape();
    void moveToRecoverySpot();
    void tryLevelUp();

    bool canUseSkillEffect(BossSkillEffect effect) const override;
    void die() override;
    void takeDamage(double damage) override;

    const char* typeName() const override { return TYPE_NAME; }

protected:
    void onSpawn() override;
    void onDoorBroken() override { attackInsideRoom(); }
    void refreshCanAct() override;
    void onHpFullAtSpot() override { findTarget(); }
    void onEnable() override;
    void start() override;
    void onDestroy() override;
    void onAttackHit() override;

private:
    static engine::Routine findRoomDelayed(engine::Ref<BossBot> self, float delay);
    static engine::Routine moveToPlayer(engine::Ref<BossBot> self, engine::Ref<Player> player);
    static engine::Routine trackLevel(engine::Ref<BossBot> self);
    // Sets the walking target (plus the attack offset), faces the way, loops the walk and searches.
    void walkTo(engine::Vector3 point, std::function<void()> onArrived);
    void startFindRoomDelayed(float delay);

    bool pendingLevelUp_ = false;
    engine::Ref<engine::GameObject> target_;
};
