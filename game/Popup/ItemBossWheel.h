#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Records/SkillAsset/SkillUpgradeAsset.h"
#include "engine/ui/Image.h"

// One slot of the wheel.
class ItemBossWheel : public engine::Behaviour {
public:
    static constexpr std::string_view TEMPLATE = "Item/ItemBossWheel";
    static constexpr float GROW_SECONDS = 0.3f;

    engine::Ref<engine::GameObject> bgActive;
    engine::Ref<engine::Image> icon;
    std::shared_ptr<SkillUpgradeAsset> upgradeAsset;

    // The highlighted slot, or none.
    static ItemBossWheel* current() { return current_.get(); }

    // Shows the upgrade: highlight off, its icon, growing from nothing to full size.
    void setData(std::shared_ptr<SkillUpgradeAsset> upgrade);
    // Highlights this slot; the one highlighted before goes dark.
    void setFocus();
    // Shows the upgrade at full size at once (the flying copy of a won slot).
    void showAsCopy(std::shared_ptr<SkillUpgradeAsset> upgrade);

    static void registerTemplate();
    const char* typeName() const override { return "ItemBossWheel"; }

private:
    void showIcon();
    static inline engine::Ref<ItemBossWheel> current_;
};
