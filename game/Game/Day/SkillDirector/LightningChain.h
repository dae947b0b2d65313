#pragma once
// LightningChain: each shot is a bolt from the hero to the front enemy that strikes it at once,
// hits everything along its length in two short pulses and paralyses what it hits; from the
// struck enemy the chain then jumps on to enemies picked at random. Only the enemy a jump starts
// from is left out of its pick; sub-bolts deal the unbuffed damage and never chain again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game/Day/EffectLinker.h"
#include "Records/SkillAsset/LightningChainAsset.h"
#include "Game/Day/SkillDirector/SkillDirector.h"
#include "Game/Day/SkillDirector/SkillExplosion.h"
#include "Game/Day/SkillDirector/SkillProjectile.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

struct LightningChainProjectileData {
    int32_t extraEjections = 0;  // jumps added by upgrades
    void reset() { extraEjections = 0; }
};

class LightningChainDirector : public SkillDirector {
public:
    static inline const EffectLinker effectParalyze =
        EffectLinker::make(StatusEffectType::Paralyze, EffectSourceSkill::LightningChain);
    static constexpr float BASE_PARALYZE_EFFECT = 0.5f;
    static constexpr int32_t BASE_EJECTIONS = 3;
    static constexpr int32_t UPGRADE_BURST = 902;
    static constexpr int32_t UPGRADE_JUMPS_A = 905;
    static constexpr int32_t UPGRADE_JUMPS_B = 906;
    static constexpr int32_t UPGRADE_LONG_PARALYZE = 907;
    static constexpr int32_t UPGRADE_WIDE_PARALYZE = 911;
    static constexpr int32_t UPGRADE_JUMPS_C = 912;
    static constexpr float BURST_RANGE_STEP = 0.35f;
    static constexpr int32_t EXTRA_JUMPS = 2;
    static constexpr float WIDE_RANGE_BUFF = 0.4f;

    static LightningChainDirector* instance() { return instance_.get(); }

    engine::Ref<ObjectPooler> subLightningChainPooler;
    std::vector<std::string> listSpriteLightning;  // the bolt's frames

    void setData(std::shared_ptr<SkillAsset> skillAsset) override;
    std::shared_ptr<SkillAsset> getCastedAsset(const SkillAsset& originalSkillAsset) const override;
    void applyUpgrade(const SkillUpgradeAsset& upgradeAsset) override;
    void refreshStats() override;
    void prepareProjectile(SkillProjectile* projectile) override;

    const std::shared_ptr<SkillAsset>& subProjectileAsset() const { return subProjectileAsset_; }
    const std::shared_ptr<LightningChainProjectileData>& projectileData() const { return projectileData_; }
    float paralyzedEffectDuration() const { return paralyzedEffectDuration_; }
    float paralyzesBuff() const { return paralyzesBuff_; }
    int32_t paralyzesBuffDuration() const { return paralyzesBuffDuration_; }
    // The jumps of a main bolt: its record's ejectionsTimes.
    int32_t ejectionsTimes() const;

    const char* typeName() const override { return "LightningChainDirector"; }

protected:
    void awake() override { instance_ = this; }

private:
    static inline engine::Ref<LightningChainDirector> instance_;
    std::shared_ptr<SkillAsset> subProjectileAsset_;
    std::shared_ptr<LightningChainProjectileData> projectileData_ = std::make_shared<LightningChainProjectileData>();
    float paralyzedEffectDuration_ = BASE_PARALYZE_EFFECT;
    float paralyzesBuff_ = 0;
    int32_t paralyzesBuffDuration_ = 0;
};

class LightningChainProjectile : public SkillProjectile {
public:
    static constexpr int32_t PULSES = 2;
    static constexpr float PULSE_INTERVAL = 0.2f;
    static constexpr float ALIVE_SECONDS = 0.45f;
    static constexpr float FRAME_SECONDS = 0.1f;

    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::BoxCollider2D> boxCollider;
    // The director's data on main bolts; none on sub-bolts, which never chain.
    std::shared_ptr<LightningChainProjectileData> projectileData;

    using SkillProjectile::attack;
    void attack(Enemy* enemy) override;
    void onGameplayFrame() override;
    void hitEnemy(Enemy* enemy) override;
    void returnToPool() override;

    Enemy* target() const { return target_.get(); }
    int32_t spriteIndex() const { return spriteIndex_; }
    int32_t pulsesLeft() const { return pulsesLeft_; }
    int32_t chainsLeft() const { return chainsLeft_; }

    const char* typeName() const override { return "LightningChainProjectile"; }

private:
    void spawnChain(Enemy* from);
    void setCollider(bool on);
    engine::Routine animate();

    engine::Ref<Enemy> target_;
    int32_t spriteIndex_ = 0;
    int32_t pulsesLeft_ = 0;
    float pulseInterval_ = PULSE_INTERVAL;
    float lastPulseTime_ = 0;
    int32_t pulseFrames_ = 0;
    int32_t chainsLeft_ = 0;
};

class LightningChainExplosion : public SkillExplosion {
public:
    const char* typeName() const override { return "LightningChainExplosion"; }
};
