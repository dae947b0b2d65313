#include "Game/Home/ItemPackageGemSupplyBox.h"

#include "Game/Home/ShopWindows.h"
#include "Helper/AdHelper.h"
#include "Helper/InventoryConstants.h"
#include "Kestrum/Utility/TUtils.h"

int32_t ItemPackageGemSupplyBox::priceOf(GemSupplyType type) {
    return type == GemSupplyType::Sparkling ? InventoryText::PRICE_GEM_SUPPLY_SPARKLING : InventoryText::PRICE_GEM_SUPPLY_COMMON;
}

void ItemPackageGemSupplyBox::start() {
    if (engine::Text* count = textCountLeft.get()) formatCountLeft = count->text();
    if (engine::Text* price = textPrice.get()) price->setText(std::to_string(priceOf(gemSupplyType)));
    timedRewardId = gemSupplyType == GemSupplyType::Sparkling ? TimedRewardId::SparklingGemSupply : TimedRewardId::CommonGemSupply;
    refresh();
}

void ItemPackageGemSupplyBox::refresh() {
    if (engine::Text* count = textCountLeft.get())
        count->setText(TUtils::FormatString(formatCountLeft, GemSupplyBoxHelper::getCountLeftToFeature(gemSupplyType)));
    if (engine::GameObject* button = buttonGetFreeAd.get())
        button->setActive(TimedRewardHelper::getRewardSnapshot(timedRewardId).availableCount > 0);
}

void ItemPackageGemSupplyBox::onClickChest() {
    engine::Ref<ItemPackageGemSupplyBox> self(this);
    if (Popup* window = ShopWindows::showPopupGemSupplyBox(gemSupplyType))
        window->setOnClosedListener([self] {
            if (self) self->refresh();
        });
}

void ItemPackageGemSupplyBox::onClickFreeAd() {
    engine::Ref<ItemPackageGemSupplyBox> self(this);
    const GemSupplyType type = gemSupplyType;
    const TimedRewardId id = timedRewardId;
    AdHelper::showRewardedVideoValidated(
        enumName(type),
        [self, type, id] {
            ShopWindows::showPopupOpenGemChest(type, GemSupplyBoxHelper::getGemRewardForBox(type, 1));
            TimedRewardHelper::countToNextReward(id, 1);
            if (self) self->refresh();
        },
        nullptr);
}
