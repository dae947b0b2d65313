#pragma once
// EmNet: each shot spreads an electromagnetic net from the hero toward the front enemy, turned
// toward it within a fixed arc. The net stays where it was spread and pulses `damageTimes` times on
// the engine clock; every enemy inside at a pulse takes damage, is pushed back and is paralysed.
// Upgrades widen the net and strengthen the push.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game/Day/EffectLinker.h"
#include "Game/Day/SkillDirector/SkillDirector.h"
#include "Game/Day/SkillDirector/SkillProjectile.h"
#include "Records/SkillAsset/EmNetAsset.h"

class EmNetDirector : public SkillDirector {
public:
    static constexpr EffectLinker effectParalyze = EffectLinker::make(StatusEffectType::Paralyze, EffectSourceSkill::EmNet);
    static constexpr float BASE_PARALYZE_EFFECT = 2.f;
    static constexpr float BASE_KNOCKBACK_EFFECT = 0.1f;
    static constexpr int32_t UPGRADE_WIDE = 1205;
    static constexpr int32_t UPGRADE_PUSH = 1206;
    static constexpr int32_t UPGRADE_HARD_PUSH = 1208;

    static EmNetDirector* instance() { return instance_.get(); }

    std::vector<std::string> listSpriteEmNet;  // the net's animation frames; at least one

    void setData(std::shared_ptr<SkillAsset> skillAsset) override;
    std::shared_ptr<SkillAsset> getCastedAsset(const SkillAsset& originalSkillAsset) const override;
    void applyUpgrade(const SkillUpgradeAsset& upgradeAsset) override;
    void refreshStats() override;
    void placeProjectile(SkillProjectile* projectile, Enemy* enemy) override;

    float paralyzedEffectDuration() const { return paralyzedEffectDuration_; }
    float knockbackEffect() const { return knockbackEffect_; }
    float sizeBuff() const { return sizeBuff_; }

    const char* typeName() const override { return "EmNetDirector"; }

protected:
    void awake() override { instance_ = this; }

private:
    static inline engine::Ref<EmNetDirector> instance_;
    float paralyzedEffectDuration_ = BASE_PARALYZE_EFFECT;
    float knockbackEffect_ = BASE_KNOCKBACK_EFFECT;
    float sizeBuff_ = 0;
    float paralyzeBuff_ = 0;  // no upgrade raises it
    float knockbackBuff_ = 0;
};
