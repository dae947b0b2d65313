#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Records/SkillAsset/SkillUpgradeAsset.h"
#include "engine/ui/Image.h"

class ILvUpgradeSkill;

// One won upgrade in the list of winnings.
class ItemBossWheelReward : public engine::Behaviour {
public:
    static constexpr std::string_view TEMPLATE = "Item/ItemBossWheelReward";
    static constexpr float GROW_SECONDS = 0.5f;

    engine::Ref<ILvUpgradeSkill> itemUpgrade;

    // Shows the upgrade, growing from nothing after `delay` seconds.
    void setData(std::shared_ptr<SkillUpgradeAsset> upgrade, float delay);

    static void registerTemplate();
    const char* typeName() const override { return "ItemBossWheelReward"; }
};
