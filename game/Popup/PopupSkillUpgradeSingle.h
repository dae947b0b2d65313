#pragma once
// The skill upgrade an enhancement text links to, in a bubble beside the tap: the upgrade's
// picture, name and description.
#include <memory>
#include <string_view>

#include "Records/SkillAsset/SkillUpgradeAsset.h"
#include "Kestrum/UI/Popup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PopupSkillUpgradeSingle : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupSkillUpgradeSingle";
    static constexpr float PIVOT_SHIFT = 0.95f;  // world units beside the tap
    // The upgrade item: what the day mode's level-up offer shows of an upgrade.
    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::Text> itemName, itemDescription;
    engine::Ref<engine::Transform> pivotPoint;
    std::shared_ptr<SkillUpgradeAsset> upgradeAsset;

    void setData(std::shared_ptr<SkillUpgradeAsset> upgrade, engine::Vector3 clickPosition);
    static void registerTemplate();
    const char* typeName() const override { return "PopupSkillUpgradeSingle"; }
};
