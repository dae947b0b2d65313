#pragma once
// The shop tile of the value monthly pass: 30 days of a daily reward (Diamond 30, a blueprint 5,
// magic runes 50, Gold 1000), claimed here once a day (the first day's with the purchase). While
// active it shows its countdown and marks a reward that is ready; when the countdown has run out
// it ends the pass. It owns the lobby's red dot of the pass.
#include <vector>

#include "Popup/ItemPackageNonIap.h"
#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/UI/NotificationHolder.h"

class ItemValueMonthlyPass : public ItemPackageNonIap, public NotificationHolder {
public:
    static constexpr PackageType PASS = PackageType::ValueMonthlyPass;

    engine::Ref<ItemNode> nodeActivated;  // positive: the pass is active
    engine::Ref<engine::Text> textTimeLeft;
    std::vector<engine::Ref<engine::GameObject>> listMarkerReadyClaim;  // shown while today's reward waits

    void startStep() override {}
    void showPackage() override;
    void onClick() override;
    void showRewardList() override;

    void refreshNotification() override;
    bool hasNotification() override;
    bool isNotificationEnabled() override { return true; }

    // Whether today's reward of the pass can be claimed (the daily timed reward has a step).
    static bool isDailyRewardReady();

    void onEnable() override;
    const char* typeName() const override { return "ItemValueMonthlyPass"; }
};
