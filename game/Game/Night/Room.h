#pragma once
// One room of the night building: its tiles (the door tile, the bed tiles and the free ones), the
// survivors lying in its beds, the monsters at its door, and the room-wide effects the sleepers'
// items and buffs produce (mirror, siren, sealing pot, refrigerator, crucifix, trap, torch). It also
// keeps the door timers that protect, corrode and repair the door. Every timer is on the night
// clock, so a paused night holds them all. Once its door is destroyed the room is broken for the
// rest of the night: its routines stop, its effects go and its tiles refuse every action.
#include <cstdint>
#include <vector>

#include "Records/BossStat.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Core.h"
#include "engine/core/Routine.h"

class Boss;
class Player;
class RoomBed;
class RoomDoor;
class RoomTile;
class ObjectPoolerInactive;

class Room : public engine::Behaviour, public EventListener<OnBossLifeEvent> {
public:
    static constexpr const char* TYPE_NAME = "Room";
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
    // The mirrors of a room never reflect more than this share of a monster's maximum.
    static constexpr float MIRROR_CAP = 0.8f;
    static constexpr float REFRIG_DEBUFF = 0.2f;
    static constexpr float COMPASS_RANGE = 0.2f;
    static constexpr float HOLY_WATER_SPEED = 0.5f;
    static constexpr float EBOOSTER_SPEED = 0.3f;
    static constexpr float CRUCIFIX_RATE = 0.5f;
    static constexpr float CRUCIFIX_RATE_TALENT = 0.75f;
    static constexpr float CRUCIFIX_RATE_REAPER = 0.25f;
    // The least door regeneration per income tick once someone sleeps here, raised by gems.
    static constexpr float DOOR_REGEN_BASE = 0.005f;
    static constexpr float CLOSE_DOOR_SECONDS = 0.5f;
    // Scaled engine seconds between two pulses of the build stickers.
    static constexpr float STICKER_PULSE_SECONDS = 5.f;

    // ---- authored with the map ----
    // The direction the door faces; the door item's up vector is turned to it.
    engine::Vector2 doorDirection{0.f, 1.f};
    engine::Ref<RoomTile> tileDoor;
    // Switched on when a survivor lies down here; may be missing.
    engine::Ref<engine::GameObject> roomLos;
    std::vector<engine::Ref<RoomTile>> listTileBed;
    // Every tile of the room, the door tile and the bed tiles included.
    std::vector<engine::Ref<RoomTile>> listTile;

    // ---- occupancy ----
    // Survivors lying in this room's beds, in the order they lay down.
    std::vector<engine::Ref<Player>> listPlayer;
    bool isFull() const { return listPlayer.size() >= listTileBed.size(); }
    // Set once, never cleared.
    bool hasPlayer = false;
    bool hasMainPlayer = false;
    // Tiles of listTile without an item; bots stop buying at 0.
    int32_t emptyTileCount = 0;

    // ---- the sleepers' items and buffs, folded by updateBuff ----
    bool hasSiren = false;
    bool hasRefrig = false;
    bool hasCrucifix = false;
    bool hasSealingPot = false;
    bool hasTrap = false;
    bool hasTorch = false;
    // Share of its own maximum HP a monster takes each time it hits this door.
    float mirrorEffect = 0.f;
    // Extra seconds of siren invincibility.
    float sirenBuffEffect = 0.f;
    float sealingPotBuffEffect = 0.f;
    // Shares taken off the stats of the monsters attacking this room.
    BossStat roomDebuffPercentBoss;
    // Monsters attacking the door, each at most once.
    std::vector<engine::Ref<Boss>> listAttackingBoss;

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

    // The door on the door tile (set by the door when it spawns).
    engine::Ref<RoomDoor> door;

    // ---- survivors ----
    void onPlayerReachBed(Player* player, RoomBed* bed);
    // Folds the sleepers' items and buffs into the room, from scratch.
    void updateBuff();
    void onPlayerDied(Player* player);
    // An empty tile drawn uniformly; none when every tile holds an item.
    RoomTile* getRandomEmptyTile() const;
    void addTurretOnRandomTile(int32_t level);
    // Every upgradable item of the room goes up one level.
    void upgradeAllBuildings();

    // ---- monsters ----
    void addAttackingBoss(engine::Ref<Boss> boss);
    void removeAttackingBoss(engine::Ref<Boss> boss);
    // The chance that the room's crucifix stuns a monster.
    float getCrucifixRate() const;
    void playCrucifixAnimation();
    void playSirenAnimation();

    bool isBroken() const { return isBroken_; }
    // The door was destroyed: the room's routines stop, its effects go, and it stays broken.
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
    void healDoorOnBossDie();

    // The effect objects at the door, taken from the controller's pools while shown.
    void setFxProtect(bool isActive);
    void setFxRefrig(bool isActive);
    void setFxMirror(bool isActive);
    void setFxPoisoned(bool isActive);
    engine::GameObject* fxProtect() const { return fxProtect_.get(); }
    engine::GameObject* fxRefrig() const { return fxRefrig_.get(); }
    engine::GameObject* fxMirror() const { return fxMirror_.get(); }
    engine::GameObject* fxPoisoned() const { return fxPoisoned_.get(); }
    bool isProtectShown() const { return fxProtect_ && fxProtect_->activeSelf(); }
    bool isPoisonedShown() const { return fxPoisoned_ && fxPoisoned_->activeSelf(); }

    void OnEvent(OnBossLifeEvent e) override;

    const char* typeName() const override { return TYPE_NAME; }

protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;

private:
    static engine::Routine invincibility(engine::Ref<Room> room);
    static engine::Routine corrosion(engine::Ref<Room> room);
    static engine::Routine repairingBuff(engine::Ref<Room> room);
    static engine::Routine stickerPulse(engine::Ref<Room> room);
    void stopRoomRoutines();
    void closeDoor();
    void showDoorHitFx();
    // Moves `until` to the night clock plus `duration` unless that is earlier; whether it moved.
    bool extendUntil(float& until, float duration) const;
    // Heals a share of the maximum, raised or lowered by the repair buff.
    void repairShare(double share);
    void setFx(engine::Ref<engine::GameObject>& held, ObjectPoolerInactive* pool, bool isActive);
    engine::Vector3 doorTilePosition() const;

    bool isBroken_ = false;
    bool invincibilityRunning_ = false;
    bool corrosionRunning_ = false;
    bool repairingBuffRunning_ = false;
    engine::Ref<engine::GameObject> fxProtect_;
    engine::Ref<engine::GameObject> fxRefrig_;
    engine::Ref<engine::GameObject> fxMirror_;
    engine::Ref<engine::GameObject> fxPoisoned_;
};
