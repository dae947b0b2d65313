#pragma once
// The thinking of a computer-driven survivor, able to drive any Player: after a short wait it walks
// to a free bed (turning to the nearest free one when its bed is taken), and once lying down it
// takes its start bonus and thinks every `thinkInterval` seconds: upgrades, purchases within the
// caps of its AI level, the repair and shield props, and now and then a plan that raises its bed
// (and the door the bed needs) first.
//
// The brain sits on the survivor's object, but every routine it starts runs on the survivor, so the
// survivor's stop when it lies down ends the walk, and its death ends the thinking. A purchase is
// paid only once the tile that takes it is found and the room can build; an upgrade only when the
// room can build. Prices, payments and placing go through the same purchase calls as the buttons
// of the build and upgrade windows.
#include <cstdint>

#include "Game/Night/AiPlayHelper.h"
#include "Records/RoomItemType.h"
#include "engine/core/Core.h"
#include "engine/core/Routine.h"

class Player;
class Room;
class RoomTile;
namespace engine {
class DestinationSetter;
class Walker;
}  // namespace engine

class SurvivorBrain : public engine::Behaviour {
public:
    static constexpr float WALK_SPEED = 2.5f;
    static constexpr float BED_CHECK_SECONDS = 0.5f;
    static constexpr float START_GOLD = 200.f;
    static constexpr float START_ENERGY = 100.f;
    static constexpr float START_GOLD_CHANCE = 0.7f;
    static constexpr float REAPER_START_BONUS_FACTOR = 1.2f;
    // Prefix of the name of the object the walker heads for.
    static constexpr const char* TARGET_PREFIX = "WalkTarget_";

    // ---- the survivor's AI level ----
    int32_t aiLevel = 0;
    AiPlayInfo aiInfo;
    float lastTurretBuildTime = 0.f;    // engine time; 0: none bought yet
    float lastTurretUpgradeTime = 0.f;  // engine time
    bool isThinking = false;

    // The walker's target and the component pointing the walker at it.
    engine::Ref<engine::GameObject> destinationTarget;
    engine::Ref<engine::DestinationSetter> destinationSetter;

    // The survivor this brain drives (on the same object).
    Player* player() const;

    // Level and row: bounded to the table; in the reaper night the start bonus factor of this
    // survivor's copy of the row grows by 1.2.
    void setAiLevel(int32_t level);
    // The level this night's mode draws for a bot: survival 0..maxAiLevel-1, reaper 1..maxAiLevel-1
    // (0 when that range is empty), otherwise 0. Bounded to the table.
    static int32_t drawAiLevel();
    // Creates the walk target and points the destination setter at it.
    void createDestinationTarget();

    // ---- walking to a bed ----
    // Waits 1..4 s (reaper 0.5..2 s), starts facing and the movement animation, then findRoom.
    void startFindRoomDelayed();
    void findRoom(bool nearest);
    // Stops the walker and its destination setter (the survivor just lay down).
    void stopWalking();

    // ---- on the bed ----
    // Start bonus, the think loop and the free talent item.
    void onReachedBed();
    void giveStartBonus();
    void buildRandomTalentItem();
    void tryUpgradeItems();
    // Whether it paid for an upgrade that happened.
    bool tryUpgrade(RoomTile* tile);
    void tryBuyItems();
    bool isUnderAiLimit(RoomItemType type) const;
    bool isBuildCooldownOver(RoomItemType type) const;
    bool isUpgradeCooldownOver(RoomItemType type) const;
    // The tile a new item of `type` goes to: a turret the empty tile nearest the door, anything
    // else a random empty tile; none when the room is missing, broken or full.
    RoomTile* pickTileFor(RoomItemType type) const;
    // Builds `type` at level 0 on `tile` for the survivor; whether it stands there now.
    bool spawnItem(RoomItemType type, RoomTile* tile);
    void tryUseProps();
    static bool isRandomlyConfirmed();
    // Whether every monster left can come only for this survivor's room: no other unbroken room
    // holds a survivor (the endless night from its start, the last room of a survival night).
    bool isLoneRoom() const;
    // A lone room raises its door before anything else whenever the door's next level is open to it:
    // the door is what every monster hits, and a bed paid for first is lost with it.
    bool isDoorFirst() const;

    const char* typeName() const override { return "SurvivorBrain"; }

private:
    static engine::Routine findRoomDelayed(engine::Ref<SurvivorBrain> self);
    static engine::Routine moveToBed(engine::Ref<SurvivorBrain> self, engine::Ref<RoomTile> bedTile);
    static engine::Routine thinkLoop(engine::Ref<SurvivorBrain> self);
    static engine::Routine advancedThinking(engine::Ref<SurvivorBrain> self);
    static engine::Routine waitForBedReach(engine::Ref<SurvivorBrain> self, int32_t level);
    static engine::Routine waitForDoorReach(engine::Ref<SurvivorBrain> self, int32_t level);
    void startOnPlayer(engine::Routine routine);
    Room* room() const;
    engine::Walker* walker() const;
};
