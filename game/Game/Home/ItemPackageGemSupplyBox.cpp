#include "Game/Home/ItemPackageGemSupplyBox.h"

#include <vector>

#include "Helper/AdHelper.h"
#include "Helper/InventoryConstants.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/TUtils.h"
#include "Popup/PopupListPackageReward.h"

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
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!canvas) return;
    engine::Ref<ItemPackageGemSupplyBox> self(this);
    if (Popup* window = canvas->showPopupGemSupplyBox(gemSupplyType))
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
            const std::vector<PackageItem> chest = GemSupplyBoxHelper::getGemRewardForBox(type, 1);
            if (CanvasGlobal* canvas = CanvasGlobal::instance()) {
                canvas->showPopupOpenGemChest(type, chest);
            } else {
                // Paid for with an ad: the gems are earned even with no canvas to show them.
                PopupListPackageReward::show(chest, "", true);
            }
            TimedRewardHelper::countToNextReward(id, 1);
            if (self) self->refresh();
        },
        nullptr);
}
