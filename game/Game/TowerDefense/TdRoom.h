#pragma once
// The single room of a tower-defence map: the door tile, the bed tile and the building tiles. It
// builds its level-0 door and bed, hands its tiles to the player who takes the bed, receives the
// monsters that reach its door (banish, door damage, the revive offer), owns the door's timed
// states and the turret bonus of the player's buildings, and cleans up when the door breaks or
// the player dies.
#include <cstdint>
#include <vector>

#include "Game/TowerDefense/TdRecords.h"
#include "engine/core/Core.h"

class TdMonster;
class TdPlayer;
class TdRoomDoor;
class TdRoomTile;

class TdRoom : public engine::Behaviour {
public:
    static constexpr float REGENERATE_RATE = 0.005f;
    static constexpr float REPAIR_STATION_RATE = 0.02f;
    static constexpr float PROP_REPAIR_SECONDS = 10.f;
    static constexpr float PROP_REPAIR_RATE = 0.05f;
    static constexpr float STICKER_FADE_PERIOD = 5.f;

    engine::Ref<TdRoomTile> tileDoor;
    engine::Ref<TdRoomTile> tileBed;
    std::vector<engine::Ref<TdRoomTile>> listTile;
    TdMonsterStat roomDebuffPercentBoss;
    engine::Ref<engine::GameObject> fxRefrig;
    engine::Ref<engine::GameObject> fxProtect;

    bool isBroken() const { return isBroken_; }
    bool hasCrucifix() const { return hasCrucifix_; }
    int32_t emptyTileCount() const { return emptyTileCount_; }
    float invincibleUntil() const { return invincibleUntil_; }
    float doorRepairingBuff() const { return doorRepairingBuff_; }
    bool isDoorInvincible() const;
    TdRoomDoor* door() const;
    TdPlayer* player() const;
    // Door arrivals waiting for the answer of an open revive offer.
    size_t pendingArrivals() const { return pendingArrivals_.size(); }
    bool isReviveOfferOpen() const { return reviveOfferOpen_; }

    void onPlayerReachBed(TdPlayer* p, TdRoomTile* bedTile);
    void onInitItem(TdRoomTile*) { --emptyTileCount_; }
    void onClearItem(TdRoomTile*) { ++emptyTileCount_; }
    TdRoomTile* getRandomEmptyTile() const;
    void buildTurretOnRandomTile(int32_t level);
    void updateBuff();
    void onBossReachedTheDoor(TdMonster* monster);
    void doorTakeDamage(double damage);
    void makeDoorInvincible(float duration);
    void onPropShield() { makeDoorInvincible(10.f); }
    void onPropRepair();
    void regenerateDoor();
    void onRepairStationTick();
    void setDoorRepairingBuff(float amount, float duration);
    engine::Routine recoverDoorHp(float speed, float duration);
    void upgradeAllBuildings();
    float getCrucifixRate() const;
    void setFxRefrig(bool shown);
    void setFxProtect(bool shown);
    void onMonsterStunned() {}
    void onPlayerDie(TdPlayer* p);
    // The door building was destroyed.
    void onDoorDestroyed();
    // The answers of the revive offer.
    // False when no offer was open: nothing was granted.
    bool acceptRevive();
    void declineRevive();

    const char* typeName() const override { return "TdRoom"; }

protected:
    void start() override;

private:
    void banishMonster(TdMonster* monster);
    void resolvePending(bool accepted);
    static engine::Routine coroutineFadePlacableStickers(engine::Ref<TdRoom> self);
    static engine::Routine coroutineInvincibleTimer(engine::Ref<TdRoom> self);
    static engine::Routine coroutinePropRepair(engine::Ref<TdRoom> self);
    static engine::Routine countRepairingBuffTimer(engine::Ref<TdRoom> self);
    static engine::Routine recoverDoorHpRoutine(engine::Ref<TdRoom> self, float speed, float duration);

    bool isBroken_ = false;
    bool hasCrucifix_ = false;
    int32_t emptyTileCount_ = 0;
    float invincibleUntil_ = 0;
    engine::RoutineHandle invincibleRoutine_;
    float doorRepairingBuff_ = 0;
    float repairingBuffUntil_ = 0;
    engine::RoutineHandle repairingBuffRoutine_;
    bool reviveOfferOpen_ = false;
    std::vector<engine::Ref<TdMonster>> pendingArrivals_;
};
