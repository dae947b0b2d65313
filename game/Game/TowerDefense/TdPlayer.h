/*
 * Holds the state of one player and the interface that the room, its tiles and the HUD work
 * through. Call setData for the bonuses and limits, then reachBed, since tiles are not recorded
 * without a room. The balances change through the virtual update methods or by income, which adds
 * to them directly. A subclass decides what a spend or a resource notice leads to, and whether
 * this is the user's own player.
 */
#pragma once
// The user's hero in a tower-defence run: it takes the bed when the run begins, earns gold and
// energy once a second, keeps the books of the buildings it owns, folds the talents' and the
// hero's bonuses into one record, holds its buildings' bonus to its turrets, offers the repair,
// shield and stun props, and dies when a monster reaches it.
#include <cstdint>
#include <string>
#include <vector>

#include "Game/Shared/HudPlayer.h"
#include "Records/PlayerBuff.h"
#include "Game/TowerDefense/TdRecords.h"
#include "Helper/CharacterHelperTd.h"
#include "Helper/CharacterInfoVc.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"

class TdRoom;
class TdRoomTile;

// The base class works by itself as a player that is not the main one: isMain is false and
// onResourceUpdated does nothing.
class TdPlayer : public engine::Behaviour, public EventListener<int32_t>, public HudPlayer {
public:
    // Both base limits are starting points; setData adds the merged bonus to them.
    static constexpr int32_t BASE_TURRET_LIMIT = 7;
    static constexpr int32_t BASE_REPAIR_STATION_LIMIT = 1;
    static constexpr float PROP_REPAIR_COOLDOWN = 30.f;
    static constexpr float PROP_SHIELD_COOLDOWN = 180.f;
    static constexpr float PROP_STUN_COOLDOWN = 300.f;
    // Must stay below PROP_REPAIR_COOLDOWN, as the cooldown routine is what stops the sound.
    static constexpr float PROP_REPAIR_SOUND_SECONDS = 10.f;
    static constexpr int32_t STUN_SECONDS = 5;
    static constexpr float SHIELD_SECONDS = 10.f;

    // Null until a main player has awakened, so callers have to check it.
    static TdPlayer* main() { return main_.get(); }

    engine::AudioClipRef dieSound;
    // The tiles income is collected from. The bed is paid separately through tileBed_, so listing
    // it here would not pay it twice: its type matches no income branch.
    std::vector<engine::Ref<TdRoomTile>> listTile;
    // The sum of the turret bonuses now in force. Each timed one adds its share and later
    // subtracts the same amount.
    TurretStat itemBuffPercentTurret;

    int64_t gold() const { return gold_; }
    int64_t energy() const { return energy_; }
    int64_t walletGold() const override { return gold_; }
    int64_t walletEnergy() const override { return energy_; }
    TdRoom* room() const { return room_.get(); }
    TdRoomTile* tileBed() const { return tileBed_.get(); }
    int32_t adUpgradeCount() const { return adUpgradeCount_; }
    int32_t doorReviveCount() const { return doorReviveCount_; }
    void countDoorRevive() { ++doorReviveCount_; }
    const PlayerBuff& persistentBuff() const { return persistentBuff_; }
    bool hasAtm() const { return hasAtm_; }
    int32_t turretCount() const { return turretCount_; }
    int32_t repairStationCount() const { return repairStationCount_; }
    int32_t energyTowerCount() const { return energyTowerCount_; }
    int32_t oreCount() const { return oreCount_; }
    // This and the other getters that return a constant keep no state: no building changes their
    // answer.
    bool hasCrucifix() const { return false; }
    bool hasSiren() const { return false; }
    int32_t refrigCount() const { return refrigCount_; }
    bool hasSealingPot() const { return false; }
    bool hasTrap() const { return false; }
    bool hasCompass() const { return hasCompass_; }
    bool hasHolyWater() const { return hasHolyWater_; }
    bool hasEbooster() const { return hasEbooster_; }
    int32_t mirrorCount() const { return 0; }
    float mirrorEffect() const { return 0; }
    int32_t turretLimit() const { return turretLimit_; }
    int32_t repairStationLimit() const { return repairStationLimit_; }
    float propRepairCooldownTime() const { return propRepairCooldownTime_; }
    float propRepairCooldownLeft() const override { return propRepairCooldownTime_; }
    float propShieldCooldownTime() const { return propShieldCooldownTime_; }
    float propStunCooldownTime() const { return propStunCooldownTime_; }
    int32_t maxEnergyTowerLevel() const { return maxEnergyTowerLevel_; }
    // Null before setData. The pointer leads into this player's own record, so it must not outlive
    // the player, and a later setData changes what it shows.
    const CharacterInfoVc* playerInfo() const { return playerInfo_ ? &*playerInfo_ : nullptr; }
    int32_t goldRevMultiply() const { return goldRevMultiply_; }
    int32_t energyRevMultiply() const { return energyRevMultiply_; }

    void setData(const CharacterInfoVc& record);
    void OnEvent(int32_t event) override;
    virtual void reachBed(TdRoomTile* bed);
    void collectIncome();
    // A negative amount spends. The three update methods return this for chaining, and raise no
    // resource notice themselves, so the caller follows with onResourceUpdated.
    virtual TdPlayer* updateGold(int64_t amount);
    virtual TdPlayer* updateEnergy(int32_t amount);
    virtual TdPlayer* updateGoldEnergy(int64_t goldAmount, int32_t energyAmount);
    virtual void onResourceUpdated() {}
    virtual bool isMain() const { return false; }
    void onTileBuilt(TdRoomTile* tile);
    void onTileCleared(TdRoomTile* tile);
    void onTileUpgraded(TdRoomTile* tile);
    bool hasItemType(TdRoomItemType type) const;
    bool isReachedItemLimit(TdRoomItemType type) const;
    bool isPassedPrecondition(TdRoomItemType type, int32_t requiredLevel) const;
    bool canUsePropRepair() const override;
    bool canUsePropShield() const;
    bool canUsePropStun() const;
    void usePropRepair() override;
    void usePropShield();
    void usePropStun();
    // With a duration the bonus runs out by itself and the turrets are told at both ends; the
    // version without one lasts until the opposite amounts are passed in.
    void updateBuffPercentTurret(int32_t damage, float attackSpeed, float range, float duration);
    void updateBuffPercentTurret(int32_t damage, float attackSpeed, float range);
    void onTurretBuffChanged();
    engine::Routine setGoldRevMultiply(int32_t multiply, float duration);
    engine::Routine setEnergyRevMultiply(int32_t multiply, float duration);
    void showFloatGold(int64_t amount, engine::Vector3 position, bool onlyForMain);
    void showFloatEnergy(int64_t amount, engine::Vector3 position);
    void countAdUpgrade() { ++adUpgradeCount_; }
    virtual void die();

    const char* typeName() const override { return "TdPlayer"; }

protected:
    void onEnable() override;
    void onDisable() override;
    void onDataSet() {}
    // Shared by all players and set by the main subclass when it awakens.
    static inline engine::Ref<TdPlayer> main_;
    int64_t gold_ = 0;
    int64_t energy_ = 0;

private:
    static engine::Routine heartBeat(engine::Ref<TdPlayer> self);
    enum class Prop { Repair, Shield, Stun };
    static engine::Routine cooldown(engine::Ref<TdPlayer> self, Prop prop, float full);
    static engine::Routine coroutineUpdateTurretBuff(engine::Ref<TdPlayer> self, int32_t damage, float attackSpeed,
                                                     float range, float duration);
    static engine::Routine revMultiply(engine::Ref<TdPlayer> self, bool gold, int32_t multiply, float duration);
    // Gives the timer itself, not a copy, so writing to the result changes the cooldown.
    float& cooldownOf(Prop prop);

    // Set together with tileBed_ in reachBed; empty before that, which also keeps the props
    // unusable.
    engine::Ref<TdRoom> room_;
    engine::Ref<TdRoomTile> tileBed_;
    int32_t adUpgradeCount_ = 0;
    int32_t doorReviveCount_ = 0;
    PlayerBuff persistentBuff_;
    bool hasAtm_ = false;
    // Kept in step with listTile by onTileBuilt and onTileCleared. A change to the list elsewhere
    // would leave these counts and the flags below wrong.
    int32_t turretCount_ = 0, repairStationCount_ = 0, energyTowerCount_ = 0, oreCount_ = 0, refrigCount_ = 0;
    bool hasCompass_ = false, hasHolyWater_ = false, hasEbooster_ = false;
    int32_t turretLimit_ = BASE_TURRET_LIMIT;
    int32_t repairStationLimit_ = BASE_REPAIR_STATION_LIMIT;
    // Seconds left, not elapsed; zero at the start, so each prop is ready as soon as there is an
    // unbroken room.
    float propRepairCooldownTime_ = 0, propShieldCooldownTime_ = 0, propStunCooldownTime_ = 0;
    // The highest level an energy tower has reached through upgrades; it never goes down.
    int32_t maxEnergyTowerLevel_ = 0;
    std::optional<CharacterInfoVc> playerInfo_;
    // Both multipliers rest at 1, the value at which income is unchanged, and return to it when a
    // timed boost runs out.
    int32_t goldRevMultiply_ = 1;
    int32_t energyRevMultiply_ = 1;
    // Held only while the repair sound may need stopping, then emptied by the cooldown.
    engine::Ref<engine::AudioSource> propRepairSound_;
};
