#pragma once
// The shop tile of one gem chest kind: its price, the chests left to the guaranteed grade, the
// chest window on a tap, and one free chest for a rewarded ad while the kind's timed reward allows it.
#include <string>

#include "Helper/GemSupplyBoxHelper.h"
#include "Helper/TimedRewardHelper.h"
#include "Helper/TimedRewardId.h"
#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ItemPackageGemSupplyBox : public engine::Behaviour {
public:
    GemSupplyType gemSupplyType = GemSupplyType::Common;
    engine::Ref<engine::Text> textCountLeft;  // its authored text is the count's format
    engine::Ref<engine::GameObject> buttonGetFreeAd;
    engine::Ref<engine::Text> textPrice;
    engine::Ref<engine::Image> iconChest;  // painted as the box's kind once its type is known
    std::string formatCountLeft;
    TimedRewardId timedRewardId = TimedRewardId::CommonGemSupply;

    void refresh();
    void onClickChest();
    void onClickFreeAd();
    static int32_t priceOf(GemSupplyType type);

    void start() override;
    const char* typeName() const override { return "ItemPackageGemSupplyBox"; }
};
