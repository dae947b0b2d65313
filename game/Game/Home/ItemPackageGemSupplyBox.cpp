/*
 * Runs the tile of one gem chest kind, with gemSupplyType choosing the price, the timed reward and
 * the icon. start must come before the other calls do useful work, because it captures the count
 * format and the reward id that refresh and the ad claim use. Closing the chest window and
 * finishing an ad both lead back to refresh, which redraws the count and the ad button.
 */
#include "Game/Home/ItemPackageGemSupplyBox.h"

#include <vector>

#include "Helper/AdHelper.h"
#include "Helper/InventoryConstants.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/TUtils.h"
#include "Popup/PopupGemSupplyBox.h"
#include "Kestrum/UI/ItemSprite.h"

int32_t ItemPackageGemSupplyBox::priceOf(GemSupplyType type) {
    return type == GemSupplyType::Sparkling ? InventoryText::PRICE_GEM_SUPPLY_SPARKLING : InventoryText::PRICE_GEM_SUPPLY_COMMON;
}

void ItemPackageGemSupplyBox::start() {
    // Taken before the first refresh, which overwrites this same text with the finished count;
    // read any later, the format would be lost.
    if (engine::Text* count = textCountLeft.get()) formatCountLeft = count->text();
    if (engine::Text* price = textPrice.get()) price->setText(std::to_string(priceOf(gemSupplyType)));
    timedRewardId = gemSupplyType == GemSupplyType::Sparkling ? TimedRewardId::SparklingGemSupply : TimedRewardId::CommonGemSupply;
    ItemSprite::paint(iconChest.get(), gemSupplyType == GemSupplyType::Sparkling ? PackageRewardType::GemRandomSparkling
                                                                                 : PackageRewardType::GemRandomCommon);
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
    // The kind and reward id are copied so that the ad's callback can count and credit the chest
    // even if the tile is gone when the ad ends; only the last refresh needs the tile.
    const GemSupplyType type = gemSupplyType;
    const TimedRewardId id = timedRewardId;
    AdHelper::showRewardedVideoValidated(
        enumName(type),
        [self, type, id] {
            // The chest earned with the ad is credited and saved here, with the ad's use, before
            // the opening plays.
            TimedRewardHelper::countToNextReward(id, 1);
            const std::vector<PackageItem> chest = PopupGemSupplyBox::openAndCredit(type, 1);
            // The chest is already credited at this point, so a missing canvas skips the display
            // and not the reward.
            if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupOpenGemChest(type, chest);
            if (self) self->refresh();
        },
        nullptr);
}
