#pragma once
// A shop tile that can be bought a limited number of times per day: the package's timed reward
// counts the purchases (one Gold1 and ten of each of the four shop packages a day).
#include "Popup/ItemPackageNonIap.h"
#include "Helper/TimedRewardHelper.h"
#include "Helper/TimedRewardId.h"

class ItemPackageNonIapDailyLimit : public ItemPackageNonIap {
public:
    engine::Ref<engine::Text> textLimit;  // none: no limit shown
    TimedRewardId timedRewardId = TimedRewardId::None;

    void showPackage() override;
    void onClick() override;
    void showRewardList() override;
    void resolveTimedRewardId();
    void showLimit();
    int32_t availableCount() const;

    const char* typeName() const override { return "ItemPackageNonIapDailyLimit"; }
};
