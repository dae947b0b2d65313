#pragma once
// A shop tile with a few free claims a day by rewarded ad (the Gold1 package: its timed reward
// counts the claims); once they are used it sells at the price. It refreshes each time it is shown.
#include <optional>

#include "Popup/ItemPackageNonIap.h"
#include "Helper/TimedRewardHelper.h"
#include "Helper/TimedRewardId.h"
#include "Helper/RewardSnapshot.h"
#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/UI/ItemText.h"
#include "Kestrum/UI/NotificationHolder.h"

class ItemGetFreePerDay : public ItemPackageNonIap, public NotificationHolder {
public:
    engine::Ref<ItemNode> nodeWatchAd;          // positive: the free claim is offered
    engine::Ref<ItemText> itemTextFreeCount;    // none: no count shown
    engine::Ref<engine::Text> textLimit;        // none: no limit shown
    TimedRewardId timedRewardId = TimedRewardId::None;
    std::optional<RewardSnapshot> snapshot;

    void loadPackage() override;
    void startStep() override {}
    void showPackage() override;
    void onClick() override;
    void refreshSnapshot();
    void onFreeClaimed();

    void refreshNotification() override;
    bool hasNotification() override;
    bool isNotificationEnabled() override { return true; }

    void onEnable() override;
    const char* typeName() const override { return "ItemGetFreePerDay"; }

private:
    void showFreeCount();
};
