#pragma once
// One room of the night building, as far as its door goes: whether the user or anyone sleeps here,
// the siren the sleepers brought, and the door timers. The door is what monsters hit; the room
// decides whether a hit lands (pause, invincibility, siren) and keeps the timers that protect,
// corrode and repair it. Every timer is on the night clock, so a paused night holds them all.
#include <cstdint>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Routine.h"

class RoomDoor;
class RoomTile;

class Room : public engine::Behaviour {
public:
    // Damage share the siren protects: a hit that takes the door from above to below it sets it off.
    static constexpr float SIREN_HP_RATE = 0.3f;
    static constexpr float SIREN_BASE_SECONDS = 3.f;
    // A siren that fired less than this many night seconds ago fires only with the lower chance.
    static constexpr float SIREN_COOLDOWN = 10.f;
    static constexpr float SIREN_CHANCE_COOLING = 0.7f;
    static constexpr float HIT_FX_INTERVAL = 0.2f;
    static constexpr float PROP_SHIELD_SECONDS = 10.f;
    static constexpr float PROP_REPAIR_SECONDS = 10.f;
    static constexpr float PROP_REPAIR_RATE = 0.05f;   // of the maximum per second
    static constexpr float STATION_REPAIR_RATE = 0.02f;  // of the maximum per tick
    static constexpr float CORROSION_RATE = 0.01f;     // of the maximum per night second

    // ---- authored with the map ----
    // The direction the door faces; the door item's up vector is turned to it.
    engine::Vector2 doorDirection{0.f, 1.f};
    engine::Ref<RoomTile> tileDoor;
    // Switched on when a survivor lies down here; may be missing.
    engine::Ref<engine::GameObject> roomLos;
    std::vector<engine::Ref<RoomTile>> listTileBed;
    // Every tile of the room, the door tile and the bed tiles included.
    std::vector<engine::Ref<RoomTile>> listTile;

    // ---- occupancy and the sleepers' room buffs ----
    bool hasPlayer = false;
    bool hasMainPlayer = false;
    bool hasSiren = false;
    // Extra seconds of siren invincibility.
    float sirenBuffEffect = 0.f;
    // Revives the user took this night; the user's room is the only one that offers them.
    int32_t doorReviveCount = 0;

    // ---- door state ----
    float invincibleUntil = 0.f;
    float corrosionUntil = 0.f;
    float repairingBuffUntil = 0.f;
    // Added to 1 in every repair multiplier; negative while a monster's repair debuff lasts.
    float doorRepairingBuff = 0.f;
    // Share of the maximum healed per income tick of a sleeper.
    float doorRegenRate = 0.f;
    float lastSirenTime = 0.f;
    float lastDoorHitFxTime = 0.f;  // engine time

    // The door on the door tile and its level (0 = the first).
    engine::Ref<RoomDoor> door;
    int32_t doorLevel = 0;

    // Places a full door of `level` (made when the room starts, and again at every door upgrade).
    RoomDoor* spawnDoor(int32_t level);
    // The door goes up one level: a full new door of the next level's record.
    void upgradeDoor();

    bool isBroken() const { return isBroken_; }
    // The door was destroyed: the room's routines stop and it stays broken for the night.
    void setBroken();

    // A monster's hit.
    void onDoorAttacked(double damage);
    // Extend-only timers: a call whose end is earlier than the current end is ignored.
    void makeDoorInvincible(float duration);
    void corrodeTheDoor(float duration);
    // The amount is taken even when the end is ignored.
    void setDoorRepairingBuff(float amount, float duration);
    bool isDoorInvincible() const;
    bool isRepairingBuffActive() const;

    void onPropShield() { makeDoorInvincible(PROP_SHIELD_SECONDS); }
    // Heals 5 % of the maximum per night second for 10 s (less under a repair debuff).
    void onPropRepair();
    // Heals `speed` of the maximum per night second for `duration` seconds; the caller starts it
    // (on the controller, so a room that stops its routines does not stop it). Ends when the room breaks.
    static engine::Routine recoverDoorHp(engine::Ref<Room> room, float speed, float duration);
    void repairByStation();
    void regenDoor();
    // A monster died: the best gem heal share of the sleepers, when above 0.
    void healDoorOnBossDie(float bestHealShare);

    // Shown while the door is invincible / corroded (the effect objects come with the room's look).
    bool isProtectShown() const { return protectShown_; }
    bool isPoisonedShown() const { return poisonedShown_; }

    const char* typeName() const override { return "Room"; }

private:
    static engine::Routine invincibility(engine::Ref<Room> room);
    static engine::Routine corrosion(engine::Ref<Room> room);
    static engine::Routine repairingBuff(engine::Ref<Room> room);
    void showDoorHitFx();
    // Moves `until` to the night clock plus `duration` unless that is earlier; whether it moved.
    bool extendUntil(float& until, float duration) const;
    // Heals a share of the maximum, raised or lowered by the repair buff.
    void repairShare(double share);

    bool isBroken_ = false;
    bool invincibilityRunning_ = false;
    bool corrosionRunning_ = false;
    bool repairingBuffRunning_ = false;
    bool protectShown_ = false;
    bool poisonedShown_ = false;
};
