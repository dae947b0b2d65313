#pragma once
// A survivor of the night: runs to a free bed, lies down, and from then on earns in-run gold and
// energy once a second from its bed and the buildings it placed on its room's tiles. The common base
// of the user's survivor and the computer-driven ones. It owns the survivor's wallet, its room and
// bed, the tiles whose items it built with the counters, flags and limits derived from them, its
// buff records, the income tick, its facing and its death.
#include <cstdint>
#include <string>
#include <vector>

#include "Game/Shared/HudPlayer.h"
#include "Records/PlayerBuff.h"
#include "Records/TurretAsset.h"
#include "Records/TurretStat.h"
#include "Helper/GemBuff.h"
#include "Helper/GemBuffIngameNight.h"
#include "Helper/HeroAsset.h"
#include "Records/RoomItemType.h"
#include "engine/core/Core.h"
#include "engine/core/Routine.h"

class Room;
class RoomBed;
class RoomTile;
class TwoStateObject;
namespace engine {
class AudioClip;
class AudioSource;
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace engine

enum class FaceDirection : int32_t { Left = 0, Right = 1 };

class Player : public engine::Behaviour, public HudPlayer {
public:
    enum class AnimationState : int32_t { Idle = 0, Run = 1 };

    // The user's survivor; none on a night without one (the reaper night) and once it is destroyed.
    static Player* main() { return main_.get(); }

    // ---- authored on the survivor's template ----
    engine::Ref<engine::Transform> flip;          // its x scale faces the model left or right
    engine::Ref<TwoStateObject> nodeStandLie;       // positive: standing, negative: lying
    FaceDirection initFaceDirection = FaceDirection::Right;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::SkeletonAnimation> modelAnimation;
    std::string idleAnim = "idle";
    std::string movementAnim = "run";
    std::string dieSound;                         // clip name

    // ---- run-time state (written by the survivor and its subclasses) ----
    int64_t gold = 0;
    int64_t energy = 0;
    int64_t walletGold() const override { return gold; }
    int64_t walletEnergy() const override { return energy; }
    engine::Ref<Room> room;
    bool isSleeping = false;
    engine::Ref<RoomTile> tileBed;
    // Tiles whose item this survivor built, in build order (never the room's beds and door).
    std::vector<engine::Ref<RoomTile>> listTile;
    int32_t adUpgradeCount = 0;
    int32_t doorReviveCount = 0;
    // The turret bonus of the items of the room; the room rebuilds it (reset, then one update per item).
    TurretStat itemBuffPercentTurret;
    // The bonus of the running timed turret buffs, kept apart so that a rebuild of the item part
    // never drops it.
    TurretStat timedBuffPercentTurret;
    PlayerBuff persistentBuff;
    bool hasAtm = false;
    bool hasCrucifix = false;
    bool hasSiren = false;
    bool hasRefrig = false;
    bool hasSealingPot = false;
    bool hasTrap = false;
    bool hasCompass = false;
    bool hasHolyWater = false;
    bool hasEbooster = false;
    bool hasTorch = false;
    int32_t turretCount = 0;
    int32_t repairStationCount = 0;
    int32_t energyTowerCount = 0;
    int32_t oreCount = 0;
    int32_t mirrorCount = 0;
    float mirrorEffect = 0.f;
    int32_t turretLimit = 0;
    int32_t repairStationLimit = 0;
    float propRepairCooldownTime = 0.f;
    float propRepairCooldownLeft() const override { return propRepairCooldownTime; }
    float propShieldCooldownTime = 0.f;
    float propStunCooldownTime = 0.f;
    int32_t maxEnergyTowerLevel = 0;
    HeroAsset playerInfo;
    GemBuffIngameNight gemBuff;
    FaceDirection faceDirection = FaceDirection::Right;
    AnimationState animationState = AnimationState::Idle;
    int32_t goldRevMultiply = 1;
    int32_t energyRevMultiply = 1;
    engine::Ref<engine::AudioSource> propRepairSound;

    // ---- set-up, wallet, bookkeeping ----
    // Called once by the night controller right after it creates the survivor.
    void setData(const HeroAsset& playerInfo);
    // Signed amounts (prices are passed negative); the callers check affordability first.
    virtual void updateGold(int64_t amount);
    virtual void updateGoldEnergy(int64_t goldAmount, int32_t energyAmount);
    virtual void updateEnergy(int32_t amount);
    // Told after the wallet changed by the income tick; the user's survivor refreshes the HUD.
    virtual void onResourceUpdated() {}
    virtual bool isMain() const { return false; }

    // The room tile built, cleared or upgraded an item of this survivor.
    void onItemAdded(RoomTile* tile);
    void onItemRemoved(RoomTile* tile);
    void onItemUpgraded(RoomTile* tile);
    bool hasItemType(RoomItemType type) const;
    bool isPassedPrecondition(RoomItemType itemType, int32_t requiredLevel) const;
    bool isReachedItemLimit(RoomItemType itemType) const;
    void countDoorRevive() { ++doorReviveCount; }
    void countAdUpgrade() { ++adUpgradeCount; }
    // The item fold of the room starts each survivor's turret bonus from zero.
    void resetBuffPercentTurret() { itemBuffPercentTurret = TurretStat{}; }
    // What this survivor's turrets add to 1: the item part plus the running timed parts.
    TurretStat buffPercentTurret() const;
    // Every turret of this survivor recomputes its stats.
    void onTurretBuffChanged();

    // ---- props ----
    static constexpr float PROP_REPAIR_COOLDOWN = 30.f;
    static constexpr float PROP_SHIELD_COOLDOWN = 180.f;
    static constexpr float PROP_STUN_COOLDOWN = 300.f;
    // The repair sound plays for the repair's own length, not the whole cooldown.
    static constexpr float PROP_REPAIR_SOUND_SECONDS = 10.f;
    static constexpr float PROP_STUN_SECONDS = 5.f;
    // A room that is not broken and the prop's cooldown over.
    bool canUsePropRepair() const override;
    bool canUsePropShield() const;
    bool canUsePropStun() const;
    // Each does nothing when its test fails.
    void usePropRepair() override;
    void usePropShield();
    void usePropStun();

    // ---- turret bonus and income multipliers ----
    // Adds to the item part without telling the turrets (the room's rebuild tells them at its end).
    void updateBuffPercentTurret(int32_t damage, float attackSpeed, float range);
    // A timed bonus for `duration` seconds of unpaused night, on this survivor's routines.
    void updateBuffPercentTurret(int32_t damage, float attackSpeed, float range, float duration);
    // Routines the caller starts (the night controller, so that they outlive this survivor's stops).
    engine::Routine setGoldRevMultiply(int32_t multiply, float duration);
    engine::Routine setEnergyRevMultiply(int32_t multiply, float duration);

    void showFloatGold(int64_t amount, engine::Vector3 position, bool onlyForMain);
    void showFloatEnergy(int64_t amount, engine::Vector3 position);

    // Lies down on `bed` (reached by touching it while awake).
    virtual void onReachBed(RoomBed* bed);
    virtual void die();
    // One income tick.
    void collectIncome();

    // Loops the idle / movement animation on track 0.
    virtual void showIdleAnimation();
    void showMovementAnimation();
    // Starts turning the model to the way it walks (a routine of this survivor).
    void startFacing();

    const char* typeName() const override { return "Player"; }

protected:
    void awake() override;
    void start() override;
    void onTriggerEnter2D(const engine::Contact2D& contact) override;

    virtual void onSetData() {}
    virtual void initGemBuff();
    void face(FaceDirection direction);
    static engine::Routine heartBeat(engine::Ref<Player> self);
    static engine::Routine trackFaceDirection(engine::Ref<Player> self);

    static engine::Routine countPropRepairCooldown(engine::Ref<Player> self);
    static engine::Routine countPropShieldCooldown(engine::Ref<Player> self);
    static engine::Routine countPropStunCooldown(engine::Ref<Player> self);
    // Sets `*cooldown` to `seconds`, then takes each unpaused frame's time off it until it is over.
    static engine::Routine countDown(engine::Ref<Player> self, float Player::*cooldown, float seconds);
    static engine::Routine timedTurretBuff(engine::Ref<Player> self, TurretStat buff, float duration);
    static engine::Routine revMultiply(engine::Ref<Player> self, int32_t Player::*field, int32_t multiply,
                                       float duration);
    // The pause-aware one-frame step of the cooldowns (one frame when there is no night controller).
    static engine::Routine waitUnpausedFrame();
    bool hasUsableRoom() const;
    // The mirror share and the room's item bonuses after an item of `type` came or went.
    void afterItemCountChanged(RoomItemType type);

    static inline engine::Ref<Player> main_;
};
