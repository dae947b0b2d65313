#pragma once
// The monster of the night (the soul reaper): walks to a room, hits its door at a fixed rhythm until
// it breaks, kills the survivors it touches, takes damage from turrets, heals over time and at the
// recovery spots, levels up and dies. The computer-driven monster (BossBot) and the one the user
// steers derive from it and fill its hooks.
//
// Its timed skill effects (Corrosion, Frenzy, Shock, the one-shot VineLocking and StealingItem, and
// the states Invincible, TrapDebuff and StunDebuff) all run on the night clock, so they stand still
// while the night is paused. Stuns are kept per source: a stun never cuts a longer one of its source,
// and stuns of different sources run side by side.
//
// Everything the others read (turrets, rooms, the HUD) is a read-only accessor; a dead monster keeps
// answering until its object goes, 3 s after its death, but is no longer alive, stops walking, and
// touches nobody.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Records/BossStat.h"
#include "Records/ReaperBuffAsset.h"
#include "Game/Shared/SkillEffectSingle.h"
#include "Game/Shared/SkillEffectSingleMapper.h"
#include "Records/SoulReaperAsset.h"
#include "Kestrum/Utility/EnumNames.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Core.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"

class HpBarNc;
class Player;
class Room;
namespace engine {
class Rigidbody2D;
class Skeleton;
class TextRenderer;
}  // namespace engine

enum class BossState : int32_t { Idle = 0, Attacking = 1, Recovering = 2, Die = 3 };

// Who stunned a monster: each source keeps its own timer.
enum class StunSource : int32_t { None = 0, MainPlayerProp = 1, Crucifix = 2, EndlessBuff = 3 };

// A skill's cooldown and the earliest night time a computer-driven monster may use it.
struct BossAttackingEffectStat {
    float cooldown = 0;
    float unlockTime = 0;
};

class Boss : public engine::Behaviour, public EventListener<int> {
public:
    static constexpr const char* TYPE_NAME = "Boss";
    enum class AnimationState : int32_t { Idle = 0, Run = 1 };

    // ---- fixed rules ----
    static constexpr float DESTROY_DELAY = 3.f;           // seconds from death to the object's removal
    static constexpr float SPOT_RECOVERY_RATE = 0.2f;     // of the maximum per night second at a spot
    static constexpr float SPOT_FULL_DELAY = 0.5f;        // engine seconds once full at a spot
    static constexpr float SEALING_POT_HP_RATE = 0.25f;   // the quarter of the maximum the pot guards
    static constexpr float SEALING_POT_BASE = 0.1f;
    static constexpr float MIN_ROOM_ATTACK_SPEED = 0.5f;  // a room's debuff never takes more than half
    static constexpr float CORROSION_SECONDS = 10.f;      // a corroding hit corrodes the door this long
    static constexpr float DOOR_REPAIR_DEBUFF_SECONDS = 3.f;
    static constexpr float FACE_THRESHOLD = 0.01f;
    static constexpr float INVINCIBLE_SECONDS = 4.f;
    static constexpr float INVINCIBLE_RENEWAL = 30.f;     // night seconds after the end of the last one
    static constexpr float FRENZY_ATTACK_SPEED = 0.2f;
    static constexpr float CRUCIFIX_STUN_SECONDS = 3.f;
    static constexpr float TRAP_SECONDS = 2.f;
    static constexpr float STEAL_CHANCE = 0.7f;
    static constexpr int32_t VINE_MAX_TILES = 3;
    static constexpr float VINE_LOCK_SECONDS = 5.f;
    static constexpr float SHOCK_RADIUS = 5.f;
    // Integer events of the night: pause, resume, time up.
    static constexpr int32_t EVENT_PAUSE = 101;
    static constexpr int32_t EVENT_RESUME = 102;
    static constexpr int32_t EVENT_TIME_UP = 104;
    // The level text, "Lv.3".
    static constexpr const char* FORMAT_LEVEL = "Lv.{0}";

    // ---- authored on the template ----
    bool canFlip = true;
    engine::Ref<engine::Transform> flip;  // its x scale turns the model
    int32_t initFaceDirection = 1;        // 1: the artwork faces right
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<HpBarNc> hpBar;
    engine::Vector2 attackPointOffset{0.f, 0.f};  // added to walking targets
    engine::Ref<engine::Skeleton> modelAnimation;
    std::string idleAnim = "idle";
    std::string movementAnim = "run";
    std::string attackAnim = "attack";
    std::string dieAnim = "die";
    float attackHitDelay = 0.f;  // engine seconds from the attack animation's start to the hit
    // The template's multipliers of the level table's hit points and damage (1 but for the
    // steered monster of the reaper night).
    float hpScale = 1.f;
    float damageScale = 1.f;
    engine::Ref<engine::TextRenderer> textLevel;
    engine::Ref<engine::GameObject> fxInvincible;
    // Objects shown while an effect is active, by effect.
    std::vector<std::pair<BossSkillEffect, engine::Ref<engine::GameObject>>> mapSkillEffectMarker;
    std::string bossSpawn;    // clip names
    std::string bossUpgrade;

    Boss();
    ~Boss() override;

    // The skill table in its own order: Frenzy, Shock, Corrosion, VineLocking, StealingItem.
    static const std::vector<std::pair<BossSkillEffect, BossAttackingEffectStat>>& mapEffectOnEachAttack();
    // 0 for an effect outside the table.
    static float getEffectCooldown(BossSkillEffect effect);
    static float getEffectUnlockTime(BossSkillEffect effect);
    // The monster the user steers; none on other nights.
    static Boss* main() { return main_.get(); }
    // The survival base level at the night clock: the level curve at the share of the night gone,
    // times the stage's maximum, truncated, plus 1. 1 without a survival night or with no duration.
    static int32_t getSurvivalLevel();

    // ---- spawn and stats ----
    // Once, right after the controller created the monster. On a survival night the survival base
    // level is added to `level`.
    void setData(const SoulReaperAsset& asset, int32_t level);
    void setLevel(int32_t newLevel);
    // Recomputes `stat` from the base, the buff fractions and the target room's debuffs.
    void updateStatBuff();

    // ---- read by turrets, rooms, props, the HUD ----
    float hpRate() const;
    double hp() const { return hp_; }
    bool isAlive() const { return isAlive_; }
    int32_t level() const { return level_; }
    const SoulReaperAsset& bossAsset() const { return bossAsset_; }
    BossState state() const { return state_; }
    const BossStat& baseStat() const { return baseStat_; }
    const BossStat& stat() const { return stat_; }
    const BossStat& buffStat() const { return buffStat_; }
    float attackInterval() const { return attackInterval_; }
    int32_t hitCount() const { return hitCount_; }
    Room* targetRoom() const { return targetRoom_.get(); }
    Room* insideRoom() const { return insideRoom_.get(); }
    int32_t faceDirection() const { return faceDirection_; }
    bool isStunned() const { return isStunned_; }
    bool isTrapped() const { return isTrapped_; }
    bool isInvincible() const { return isInvincible_; }
    // A stay on a recovery spot is healing (or just done healing) now.
    bool isRecoveringAtSpot() const { return static_cast<bool>(spotRecoveryRoutine_); }
    bool canAct() const { return canAct_; }
    // Not paused and not stunned: a trapped monster still hits a door it already attacks.
    bool canAttackNow() const;
    float recoverySpeed() const { return recoverySpeed_; }
    bool hasRebirth() const { return hasRebirth_; }
    bool hasTurretSpeedDebuff() const { return hasTurretSpeedDebuff_; }
    bool hasCorossion() const { return hasCorossion_; }
    int32_t frenzyLevel() const { return frenzyLevel_; }
    int32_t shockLevel() const { return shockLevel_; }
    float doorRepairingDebuff() const { return doorRepairingDebuff_; }
    float invincibleEndedAt() const { return invincibleEndedAt_; }
    std::vector<ReaperBuffAsset>& listUnclaimedBuff() { return listUnclaimedBuff_; }
    const std::vector<ReaperBuffAsset>& listUnclaimedBuff() const { return listUnclaimedBuff_; }
    const std::vector<ReaperBuffAsset>& listClaimedBuff() const { return listClaimedBuff_; }
    virtual bool isMain() const { return false; }

    // ---- damage, death ----
    // A hit (a turret's projectile, a mirror). Nothing but the hit sound while invincible.
    virtual void takeDamage(double damage);
    // Keeps HP within [0, maximum] and shows it on the bar.
    void updateHp(double amount);
    // Once: the monster stops, its colliders go off, the controller counts it; its object goes 3 s later.
    virtual void die();
    virtual void killPlayer(Player* player);

    // ---- skill effects ----
    void initEffectData(BossSkillEffect effect);
    void setSkillEffectEnabled(BossSkillEffect effect, bool isEnabled);
    bool isEffectEnabled(BossSkillEffect effect) const;
    bool isEffectActivating(BossSkillEffect effect) const;
    float getCurrentEffectCooldown(BossSkillEffect effect) const;
    float getEffectValue(BossSkillEffect effect) const;
    bool isEffectEnabledAndCooldownOver(BossSkillEffect effect) const;
    virtual bool canUseSkillEffect(BossSkillEffect effect) const;
    float getEffectFullCooldown(BossSkillEffect effect) const;
    void startEffectCooldown(BossSkillEffect effect);
    float getEffectShockDuration() const { return static_cast<float>(shockLevel_ + 1); }
    // False only when a crucifix stunned the monster instead. A duration of 0 or less takes the
    // effect's default.
    bool applyEffect(BossSkillEffect effect, float duration);
    void applyEffectStun(StunSource stunSource, float duration);
    void applyTrapDebuff();
    // The effect's timer; none when it was never created.
    const SkillEffectSingle* skillEffect(BossSkillEffect effect) const;
    bool isStunnedBy(StunSource source) const;

    // ---- reaper buffs ----
    void upgradeSkillFrenzy();
    void upgradeSkillShock();
    void giveReaperBuff(const ReaperBuffAsset& buffAsset);
    void updateAttackDamageBuff(float amount);
    void updateAttackSpeedBuff(float amount);
    void updateMovementSpeedBuff(float amount);
    void updateHpBuff(float amount);
    void becomeInvincible4() { applyEffect(BossSkillEffect::Invincible, 0.f); }
    void setTurretSpeedDebuff() { hasTurretSpeedDebuff_ = true; }
    void updateRecoverySpeed(float amount) { recoverySpeed_ += amount; }
    void setDoorRepairingDebuff(float value);
    void setRebirthOnce() { hasRebirth_ = true; }
    void setSyringeBuff();

    // Integer events: pause and resume refresh canAct, time up kills.
    void OnEvent(int value) override;

    const char* typeName() const override { return TYPE_NAME; }

protected:
    // ---- hooks of the subclasses ----
    virtual void onSpawn();
    virtual void showIdleAnimation();
    virtual void showDieAnimation();
    virtual void showMovementAnimation();
    virtual void onDoorBroken() {}
    virtual void showAttackAnimation();
    virtual void onFrame();
    virtual void refreshCanAct();
    virtual void onHpFullAtSpot() {}
    virtual void onAttackHit() {}

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onTriggerEnter2D(const engine::Contact2D& contact) override;
    void onTriggerExit2D(const engine::Contact2D& contact) override;

    // ---- operations of the subclasses ----
    void setTargetRoom(Room* room);
    void setState(BossState state) { state_ = state; }
    void startAttackRoom();
    void startRecoverAtSpot();
    void startTrackFaceDirection();
    void stopTrackFaceDirection();
    void stopTrackAttack();
    void stopRecoveryHpAtSpot();
    void faceTargetDoor();
    void faceRight();
    void faceLeft();
    void setStat(const BossStat& stat);
    static void setMain(Boss* boss) { main_ = engine::Ref<Boss>(boss); }
    // The reaper cards of a new run: all of `unclaimed` on offer, none taken.
    void resetReaperBuffs(std::vector<ReaperBuffAsset> unclaimed) {
        listUnclaimedBuff_ = std::move(unclaimed);
        listClaimedBuff_.clear();
    }

private:
    static engine::Routine trackAttack(engine::Ref<Boss> self);
    static engine::Routine damageToTarget(engine::Ref<Boss> self);
    static engine::Routine selfRecover(engine::Ref<Boss> self);
    static engine::Routine recoveryHpAtSpot(engine::Ref<Boss> self);
    static engine::Routine trackFaceDirection(engine::Ref<Boss> self);
    // The level's stats of the level table times the kind's amplifier and the template's scales.
    void applyLevelStats(int32_t newLevel);
    void showLevel();
    void onEffectStateChanged(BossSkillEffect effect, bool isActive);
    void onActivateEffectOnce(BossSkillEffect effect);
    void activateStealingItem();
    void activateVineLocking();
    void activateShock();
    bool tryCrucifixStun();
    void announceSkill(BossSkillEffect effect);
    void setEffectMarker(BossSkillEffect effect, bool isActive);
    void initStunEffect(StunSource source);
    void checkInvincibleRenewal();
    SkillEffectSingle* findEffect(BossSkillEffect effect) const;
    // Stops the body and switches its colliders off (a dead monster neither drifts nor touches).
    void stopBody();

    BossStat baseStat_;
    BossStat stat_;
    bool isAlive_ = false;
    SoulReaperAsset bossAsset_;
    int32_t level_ = 0;
    bool hasCorossion_ = false;
    int32_t frenzyLevel_ = 0;
    int32_t shockLevel_ = 0;
    bool hasTurretSpeedDebuff_ = false;
    float doorRepairingDebuff_ = 0.f;
    std::vector<ReaperBuffAsset> listUnclaimedBuff_;
    std::vector<ReaperBuffAsset> listClaimedBuff_;
    engine::Ref<Room> targetRoom_;
    int32_t faceDirection_ = 1;
    engine::RoutineHandle faceRoutine_;
    engine::Vector3 lastPosition_{};
    double hp_ = 0;
    BossState state_ = BossState::Idle;
    engine::Ref<Room> insideRoom_;
    float attackInterval_ = 0.f;
    int32_t hitCount_ = 0;
    BossStat buffStat_;
    bool isStunned_ = false;
    bool canAct_ = false;
    bool isInvincible_ = false;
    bool isTrapped_ = false;
    float recoverySpeed_ = 0.f;
    bool hasRebirth_ = false;
    // Frenzy's attack-speed share is on the buff.
    bool frenzyApplied_ = false;
    engine::RoutineHandle attackRoutine_;
    engine::RoutineHandle spotRecoveryRoutine_;
    float invincibleEndedAt_ = 0.f;
    // Effects in the order they were created.
    std::vector<std::pair<BossSkillEffect, std::unique_ptr<SkillEffectSingle>>> mapSkillEffect_;
    std::unique_ptr<SkillEffectSingleMapper<StunSource>> stunMapper_;
    engine::Signal<>::Token frameToken_{};
    bool frameSubscribed_ = false;

    static inline engine::Ref<Boss> main_;
};

template <>
struct EnumNames<BossState> {
    static constexpr std::array<std::pair<BossState, std::string_view>, 4> table{{
        {BossState::Idle, "Idle"},
        {BossState::Attacking, "Attacking"},
        {BossState::Recovering, "Recovering"},
        {BossState::Die, "Die"},
    }};
};

template <>
struct EnumNames<StunSource> {
    static constexpr std::array<std::pair<StunSource, std::string_view>, 4> table{{
        {StunSource::None, "None"},
        {StunSource::MainPlayerProp, "MainPlayerProp"},
        {StunSource::Crucifix, "Crucifix"},
        {StunSource::EndlessBuff, "EndlessBuff"},
    }};
};
