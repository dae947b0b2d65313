#pragma once
// The workshop's upgrade window: the current and the next level's figures side by side, and the diamond
// price of the upgrade.
#include <cstdint>
#include <functional>
#include <string_view>

#include "Records/PackageRewardType.h"
#include "Helper/WorkshopHelper.h"
#include "Helper/WorkshopInfo.h"
#include "Kestrum/UI/Popup.h"
#include "engine/ui/Text.h"

class PopupWorkshopUpgrade : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupWorkshopUpgrade";
    static constexpr std::string_view ACTION_UPGRADE = "PopupWorkshopUpgrade.onClickButtonUpgrade";

    engine::Ref<engine::Text> textPrevLevel;
    engine::Ref<engine::Text> textNextLevel;
    engine::Ref<engine::Text> textPrevCdTime;
    engine::Ref<engine::Text> textNextCdTime;
    engine::Ref<engine::Text> textPrevLimit;
    engine::Ref<engine::Text> textNextLimit;
    engine::Ref<engine::Transform> iconRewardHolder;
    engine::Ref<engine::Text> textUpgradePrice;
    engine::Ref<engine::Text> textUpgradeTime;

    PackageRewardType rewardType = PackageRewardType::Gold;
    WorkshopInfo workshopInfo;
    std::function<void()> upgradeCallback;

    void setData(PackageRewardType type, const WorkshopInfo& info, std::function<void()> callback);
    // Pays the upgrade and closes; the upgrade action runs once the close has finished. A second
    // tap while the window closes pays nothing.
    void onClickButtonUpgrade();
    static std::string formatCooldown(int32_t minutes);

    static void registerTemplate();
    const char* typeName() const override { return "PopupWorkshopUpgrade"; }

private:
    bool paid_ = false;
};
