/*
 * Runs a shop tile from loading its package to granting it. start loads and paints the tile, and a
 * tap goes through onClick to buyPackage, which either charges a currency at once or hands over to
 * a rewarded ad. Both ways end in showRewardList followed by the purchase event. The steps are
 * virtual, so a derived tile can change one of them and keep the rest of the sequence.
 */
#include "Popup/ItemPackageNonIap.h"

#include "Helper/AdHelper.h"
#include "Helper/CrystalHelper.h"
#include "Helper/DiamondHelper.h"
#include "Helper/GoldHelper.h"
#include "Helper/InventoryConstants.h"
#include "Helper/ProductPackageHelper.h"
#include "Kestrum/UI/ItemSprite.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/TUtils.h"
#include "Kestrum/Utility/UiHelper.h"
#include "Popup/PopupKit.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/RewardIcon.h"
#include "engine/ui/Button.h"

void ItemPackageNonIap::awake() {
    if (auto* button = getComponent<engine::Button>()) {
        // The handler holds a Ref instead of a bare this, so a click that arrives after the tile
        // is gone does nothing.
        engine::Ref<ItemPackageNonIap> self(this);
        button->onClick().add([self] {
            if (self) self->onClick();
        });
    }
}

void ItemPackageNonIap::loadPackage() {
    // The first successful load is kept as a copy. After a failed one packageAsset stays empty, so
    // each later call looks the package up again.
    if (packageAsset) return;
    if (const ProductPackageAsset* asset = ProductPackageHelper::getPackageAsset(packageType)) {
        packageAsset = *asset;
        // A package without items leaves firstItem at its default, and the headline icon and the
        // ad item id are then made from that.
        if (!asset->listPackage.empty()) firstItem = asset->listPackage.front();
    } else {
        engine::Log::error("shop tile: no package " + enumName(packageType));
    }
}

void ItemPackageNonIap::startStep() {
    loadPackage();
    showPackage();
}

void ItemPackageNonIap::showPackage() {
    if (!packageAsset) return;
    const CurrencyType currency = packageAsset->priceCurrency;
    const bool pricedInStore = currency == CurrencyType::Diamond || currency == CurrencyType::Gold || currency == CurrencyType::Crystal;
    if (engine::Text* text = textPrice.get()) {
        if (pricedInStore)
            text->setText(UiHelper::formatNumberLong(packageAsset->price, InventoryText::PRICE_PREFIX, InventoryText::PRICE_SUFFIX));
        else if (currency == CurrencyType::Ad)
            text->setText(PopupKit::termText(PopupText::PRICE_AD));  // a watched ad pays: say so rather than show no price
    }
    if (engine::Image* icon = iconPrice.get()) {
        // The icon is switched in both directions, so a refresh also corrects a tile whose
        // currency is no longer one of the three.
        icon->gameObject()->setActive(pricedInStore);
        if (pricedInStore) ItemSprite::paint(icon, ProductPackageHelper::currencyToPackageRewardType(currency));
    }
    if (engine::Transform* holder = iconHolder.get()) {
        // One headline icon: a refresh replaces the one placed before.
        if (ItemResource* old = iconItem.get()) engine::destroy(old->gameObject());
        // The fixed amount is shown, also for a drawn amount.
        iconItem = RewardIcon::place(holder, firstItem.rewardType, firstItem.amount, firstItem.itemId);
    }
}

void ItemPackageNonIap::showRewardList() {
    PopupListPackageReward::show(ProductPackageHelper::getListPackageItem(packageType, 1),
                                 std::string(InventoryText::DESCRIPTION_PACKAGE), true);
}

void ItemPackageNonIap::onClick() { buyPackage(); }

void ItemPackageNonIap::buyPackage() {
    // Costs nothing once the package is loaded; otherwise it gives the lookup another chance
    // before the tap is dropped.
    loadPackage();
    if (!packageAsset) return;
    const int32_t price = packageAsset->price;
    bool paid = false;
    switch (packageAsset->priceCurrency) {
        // Leaves at once because the result of an ad comes later, through the callback, which does
        // the granting itself.
        case CurrencyType::Ad: watchAdToGetReward(nullptr); return;
        case CurrencyType::Gold: paid = GoldHelper::tryToConsume(price); break;
        case CurrencyType::Crystal: paid = CrystalHelper::tryToConsume(price); break;
        default: paid = DiamondHelper::tryToConsume(price); break;
    }
    // A failed charge ends here, with no reward window and no event.
    if (!paid) return;
    showRewardList();
    EventManager::TriggerEvent(OnProductPackageRewarded{});
}

// Reads firstItem, so loadPackage has to run first for the id to name the package's own reward.
std::string ItemPackageNonIap::adItemId() const {
    return TUtils::FormatString(InventoryText::FORMAT_AD_ITEM_ID, enumName(firstItem.rewardType));
}

void ItemPackageNonIap::watchAdToGetReward(std::function<void()> callback) {
    engine::Ref<ItemPackageNonIap> self(this);
    AdHelper::showRewardedVideoValidated(
        adItemId(),
        [self, callback = std::move(callback)] {
            // The tile may have gone while the ad played: nothing is granted without it.
            ItemPackageNonIap* tile = self.get();
            if (!tile) return;
            tile->showRewardList();
            EventManager::TriggerEvent(OnProductPackageRewarded{});
            // Runs last, after the grant and the event. It may be empty, as it is when buyPackage
            // starts the ad, and it is skipped when the tile has gone.
            if (callback) callback();
        },
        nullptr);
}
