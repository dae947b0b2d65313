#pragma once
// The day hero on the wall. It owns one skill director per skill of the game database that has a
// director, decides which skills a run may offer, unlocks skills and applies the upgrades picked at
// level-ups, answers the level-up pick's questions, adds up each skill's damage for the result,
// and shows the selected hero's model.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Records/SkillAsset/SkillAsset.h"
#include "Game/Day/SkillDirector/SkillDirector.h"
#include "Game/Day/SkillRangeDetector.h"
#include "Popup/UpgradePickHero.h"
#include "engine/core/Core.h"

class Hero : public engine::Behaviour, public UpgradePickHero {
public:
    static constexpr int32_t SKILL_SLOTS = 5;
    static constexpr int32_t UPGRADE_WALL_REPAIR = 5002;
    static constexpr float WALL_REPAIR_SHARE = 0.3f;

    static Hero* instance() { return instance_.get(); }

    // ---- authored ----
    engine::Ref<engine::Transform> shootingPoint;
    engine::Ref<engine::Transform> modelPoint;
    std::map<HeroSkillId, engine::Ref<SkillRangeDetector>> mapSkillRangeDetector;

    void upgradeSkill(std::shared_ptr<SkillUpgradeAsset> upgradeAsset) override;
    // The director of that skill; none for a skill without one.
    SkillDirector* getSkillDirector(HeroSkillId skillId) const;
    bool hasFullSkillSlot() const override { return listUnlockedSkill_.size() > static_cast<size_t>(SKILL_SLOTS - 1); }
    bool isSkillUnlocked(const SkillAsset& skill) const override;
    bool isUpgradeAssetUpgraded(const SkillUpgradeAsset& upgradeAsset) const override;
    bool isListUpgradeAssetUpgraded(const std::vector<int32_t>& listId) const override;
    void logSkillTotalDamage(HeroSkillId skillId, int32_t damage);

    const std::vector<std::shared_ptr<const SkillAsset>>& listOriginalSkill() const override { return listOriginalSkill_; }
    const std::vector<std::shared_ptr<SkillAsset>>& listUnlockedSkill() const { return listUnlockedSkill_; }
    const std::vector<std::shared_ptr<SkillUpgradeAsset>>& listUpgradedSkill() const { return listUpgradedSkill_; }
    const std::map<HeroSkillId, engine::Ref<SkillDirector>>& mapSkillDirector() const { return mapSkillDirector_; }
    engine::GameObject* model() const { return model_.get(); }

    const char* typeName() const override { return "Hero"; }

protected:
    void awake() override { instance_ = this; }
    void start() override;

private:
    void unlockSkill(const SkillAsset& skill);
    void announce(std::shared_ptr<SkillUpgradeAsset> upgradeAsset);
    bool hasDirectorFor(const SkillAsset& skill) const;

    static inline engine::Ref<Hero> instance_;
    std::vector<std::shared_ptr<const SkillAsset>> listOriginalSkill_;
    std::vector<std::shared_ptr<SkillAsset>> listUnlockedSkill_;
    std::vector<std::shared_ptr<SkillUpgradeAsset>> listUpgradedSkill_;
    std::map<HeroSkillId, engine::Ref<SkillDirector>> mapSkillDirector_;
    engine::Ref<engine::GameObject> model_;
};
