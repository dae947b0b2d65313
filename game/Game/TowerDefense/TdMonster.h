/*
 * Declares the shared monster state and the hooks through which subclasses change its behaviour. A
 * spawner calls init, which runs the virtual onSpawned; later, triggers, damage and events arrive
 * through the public methods and lead to hooks such as onReachDoor, playDie and setMovable.
 * Overrides of setMovable, updateSpeedBuff, onBanish and die need to call the base version, which
 * keeps the flags and stats the other methods read.
 */
#pragma once
// A tower-defence monster: the wave's stats and its own buffs, hit points and death, the stun
// (timed on the controller), the refrigerator's slow, the banish back to its portal, the facing,
// and its reactions to triggers and to the pause events. TdMonsterBot adds the walk to the door.
#include <cstdint>

#include "Game/TowerDefense/TdRecords.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "engine/core/Core.h"
#include "engine/physics/Rigidbody2D.h"

class HpBarNc;
class TdPlayer;
class TdRoom;

class TdMonster : public engine::Behaviour, public EventListener<int32_t> {
public:
    static constexpr float SLOW_SECONDS = 6.f;
    static constexpr float SLOW_FACTOR = 0.5f;
    static constexpr float BANISH_DAMAGE_BUFF = 0.1f;
    static constexpr float DESTROY_DELAY = 3.f;

    // ---- authored ----
    bool canFlip = true;
    engine::Ref<engine::Transform> flip;
    // 1 for right, 0 for left, the same coding as faceDirection.
    int32_t initFaceDirection = 1;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<HpBarNc> hpBar;
    engine::Ref<engine::GameObject> fxInvincible;

    // The unmodified wave values, const here because the pointer may be shared; buffs go into
    // statBuff instead.
    std::shared_ptr<const TdMonsterStat> baseStat;
    // Derived by updateStatBuff from baseStat, statBuff, the room's debuff and the slow. A value
    // written here directly is lost at the next recompute.
    TdMonsterStat stat;
    // Sums of fractions of the base, so 0.05 means 5% of it.
    TdMonsterStat statBuff;
    engine::Ref<TdRoom> targetRoom;
    int32_t faceDirection = 1;
    engine::Vector3 lastPosition{};
    double hp = 0;
    BossState state = BossState::Idle;
    // Fraction of the maximum hit points regained per regeneration step; 0 turns healing off.
    float recoverySpeed = 0;
    engine::Ref<engine::Transform> spawnPortal;

    bool isAlive() const { return isAlive_; }
    bool hasTurretSpeedDebuff() const { return hasTurretSpeedDebuff_; }
    bool isStunned() const { return isStunned_; }
    float stunEndTime() const { return stunEndTime_; }
    bool isMovable() const { return isMovable_; }
    bool isInvincible() const { return isInvincible_; }
    bool hasRebirth() const { return hasRebirth_; }
    int32_t slowCount() const { return slowCount_; }
    // Answers 0 for a maximum of 0 or less instead of dividing by it.
    float hpRate() const { return stat.hp > 0 ? static_cast<float>(hp / stat.hp) : 0.f; }

    void init(std::shared_ptr<const TdMonsterStat> waveStat, engine::Transform* portal);
    virtual void takeDamage(double damage);
    void causeStun(int32_t duration);
    virtual void onBanish();
    virtual void die();
    virtual void setMovable(bool value);
    virtual void updateSpeedBuff(float amount);
    void updateAttackDamageBuff(float amount);
    void updateHpBuff(float amount);
    // Call this after changing statBuff by hand. It does not touch hp, which is held to a changed
    // maximum at the next changeHp.
    void updateStatBuff();
    void changeHp(double amount);
    // Starts one refrigerator slow, timed on the controller.
    void startSlow();
    void updateRecoverySpeed(float amount) { recoverySpeed += amount; }
    void setSyringeBuff();
    void setRebirthOnce() { hasRebirth_ = true; }
    void setTurretSpeedDebuff() { hasTurretSpeedDebuff_ = true; }
    void becomeInvincible4();
    void setFxPoisoned(bool shown);
    void OnEvent(int32_t event) override;
    virtual bool isMain() const { return false; }
    virtual void playIdle() {}
    virtual void playAttack() {}
    virtual void playMove() {}
    virtual void playDie();
    virtual void onReachDoor() {}
    virtual void onTouchPlayer(TdPlayer* player);
    void faceRight();
    void faceLeft();

    const char* typeName() const override { return "TdMonster"; }

protected:
    virtual void onSpawned();
    void onEnable() override;
    void onDisable() override;
    void onTriggerEnter2D(const engine::Contact2D& contact) override;
    static engine::Routine trackFaceDirection(engine::Ref<TdMonster> self);
    // Has to be reset wherever stopAllRoutines is called, so that it does not name a stopped
    // routine.
    engine::RoutineHandle faceRoutine_;

private:
    // The routines are static and take a Ref, so that after a wait they can test whether the
    // monster still exists before touching it.
    static engine::Routine regeneration(engine::Ref<TdMonster> self);
    static engine::Routine stunRoutine(engine::Ref<TdMonster> self);
    static engine::Routine slowRoutine(engine::Ref<TdMonster> self, float duration);
    static engine::Routine invincibleCycle(engine::Ref<TdMonster> self);

    bool isAlive_ = false;
    bool hasTurretSpeedDebuff_ = false;
    bool isStunned_ = false;
    // On the controller's elapsedTime() clock, like the value causeStun compares it with.
    float stunEndTime_ = 0;
    engine::RoutineHandle stunRoutine_;
    bool isMovable_ = false;
    bool isInvincible_ = false;
    bool hasRebirth_ = false;
    // A count, not a flag: the first slow to end must not lift one that is still running.
    int32_t slowCount_ = 0;
};
