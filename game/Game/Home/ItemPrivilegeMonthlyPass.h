#pragma once
// The shop tile of the privilege monthly pass: 30 days of a stamina limit of 50, unlimited raids,
// a faster day mode and no ads. Bought through a confirmation dialog; while active it shows its
// countdown, and when the countdown has run out it ends the pass.
#include <cstdint>

#include "Popup/ItemPackageNonIap.h"
#include "Kestrum/UI/ItemNode.h"

class ItemPrivilegeMonthlyPass : public ItemPackageNonIap {
public:
    static constexpr PackageType PASS = PackageType::PrivilegeMonthlyPass;

    engine::Ref<ItemNode> nodeActivated;  // positive: the pass is active
    engine::Ref<engine::Text> textTimeLeft;

    void showPackage() override;
    void onClick() override;
    void showRewardList() override;

    void onEnable() override;
    const char* typeName() const override { return "ItemPrivilegeMonthlyPass"; }
};

// What both pass tiles do when they show their pass: end it when its days ran out, show whether it
// is active and, while it is, restart the countdown: the seconds left are read once, then counted
// down a second at a time; a second after they reach 0 the tile refreshes (and so ends the pass).
// Returns whether the pass is active.
bool showMonthlyPassState(ItemPackageNonIap& tile, PackageType pass, ItemNode* nodeActivated,
                          engine::Ref<engine::Text> textTimeLeft);
