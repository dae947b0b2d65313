#pragma once
// The one hero of a Brakkan run. The player steers it with a stick; it carries the eleven skill
// directors, takes contact damage from monsters, collects food (experience) and power-ups (gold,
// healing), and levels up along the mode's curve, handing every level gained to the controller.
// Its HP, speed, pickup radius and skill records come from three layers: the battle asset's base
// values, the selected hero's buff and skill buff, and two upgrade sets (talents bought outside
// the run, upgrades picked in it).
#include <array>
#include <cstdint>
#include <vector>

#include "Records/SvvRecords.h"
#include "Records/HeroSkill.h"
#include "Records/SkillUpgradeStep.h"
#include "Records/HeroUpgradeInfo.h"
#include "Records/HeroBattleInfo.h"
#include "Records/PlayerBuff.h"
#include "Records/PlayerBuffSvv.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "engine/core/Core.h"
#include "engine/core/Routine.h"

namespace engine {
class Rigidbody2D;
class CircleCollider2D;
class SpriteRenderer;
}  // namespace engine
class HealthBar;
class HeroModelSurvivor;
class HeroSkillDirector;

class BrakkanHero : public engine::Behaviour, public EventListener<int> {
public:
    static constexpr int32_t HIT_EFFECT_ID = 99;
    // The flights of taken food and power-ups: held by the run's pause, so that no experience
    // arrives (and is lost) while the run stands still.
    static constexpr int32_t PICKUP_FLIGHT_ID = 98;
    static constexpr float HIT_SECONDS = 0.3f;
    static constexpr float HIT_SLOW = 0.6f;
    static constexpr float PICKUP_FLIGHT_SECONDS = 0.3f;
    static constexpr float HEALTH_PICKUP_SHARE = 0.5f;

    static BrakkanHero* instance() { return instance_.get(); }

    // Authored.
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<HeroModelSurvivor> heroModel;
    engine::Ref<HealthBar> healthBar;
    engine::Ref<engine::CircleCollider2D> pickupZone;
    engine::Ref<engine::GameObject> fxImmortalShield;
    engine::Ref<engine::GameObject> fxHeal;
    std::vector<engine::Ref<engine::SpriteRenderer>> listSpriteRd;
    // The directors of BasicAttack .. Whirlwind, in that order; empty slots are skipped.
    std::array<engine::Ref<HeroSkillDirector>, SVV_SKILL_COUNT> directors{};

    void init();
    void upgradeSkill(const SkillUpgradeStep& step);
    void onBattleInfoUpdated();
    void takeDamageFromMonster(float damage);
    void changeHp(float delta);
    void healPercent(float share) { changeHp(maxHp_ * share); }
    void gainXp(int32_t amount);
    int32_t getSkillCurrentCount(SvvUpgradeType type) const;
    float getDamageMultiplier() const;
    void fakeLevelUp(int32_t numLevels);
    // The record the director of a skill holds now (built from the layers).
    const HeroSkill& currentSkill(SvvUpgradeType type) const;

    float level() const { return level_; }
    engine::Vector2 lastMoveDirection() const { return lastMoveDirection_; }
    engine::Vector2 moveDirection() const { return moveDirection_; }
    float maxHp() const { return maxHp_; }
    float hp() const { return hp_; }
    float moveSpeed() const { return moveSpeed_; }
    float pickupRadius() const { return pickupRadius_; }
    int32_t xp() const { return xp_; }
    bool isHit() const { return isHit_; }
    bool isImmortal() const { return isImmortal_; }
    MovementAnimState animState() const { return animState_; }
    const HeroBattleInfo& battleStats() const { return battleStats_; }
    const HeroUpgradeInfo& runUpgrades() const { return runUpgrades_; }
    const HeroUpgradeInfo& talentUpgrades() const { return talentUpgrades_; }
    const PlayerBuffSvv& heroBuff() const { return heroBuff_; }
    // The talent layer: the first n steps of every talent track, n = the steps owned.
    static HeroUpgradeInfo buildTalentUpgrades();

    void OnEvent(int type) override;
    const char* typeName() const override { return "BrakkanHero"; }

protected:
    void awake() override { instance_ = this; }
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void update() override;
    void onTriggerEnter2D(const engine::Contact2D& contact) override;
    void onTriggerStay2D(const engine::Contact2D& contact) override;

private:
    void replaceModel(int32_t heroId);
    void deathTest();
    void pickUp(engine::GameObject* item);
    engine::Routine recoveryRoutine();
    engine::Routine becomeImmortal(float duration);

    static inline engine::Ref<BrakkanHero> instance_;

    float level_ = 1.f;
    engine::Vector2 lastMoveDirection_{1, 0};
    float maxHp_ = 100.f;
    float moveSpeed_ = 3.f;
    float hp_ = 100.f;
    float pickupRadius_ = 1.5f;
    HeroBattleInfo battleStats_;
    HeroUpgradeInfo runUpgrades_;
    HeroUpgradeInfo talentUpgrades_;
    PlayerBuffSvv heroBuff_;
    HeroUpgradeInfo heroSkillBuff_;
    std::array<HeroSkill, SVV_SKILL_COUNT> currentSkills_{};
    MovementAnimState animState_ = MovementAnimState::None;
    engine::Vector2 moveDirection_{};
    bool isHit_ = false;
    int32_t xp_ = 0;
    bool isImmortal_ = false;
    engine::RoutineHandle immortalRoutine_{};
    bool hasImmortalRoutine_ = false;
    bool listening_ = false;
};
