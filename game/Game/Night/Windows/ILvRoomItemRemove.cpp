/*
 * Fills the removal row in its own order: the full prices choose the button, then the refund is
 * written and the buttons are enabled whatever the wallet holds.
 */
#include "Game/Night/Windows/ILvRoomItemRemove.h"

void ILvRoomItemRemove::setData(RoomItemType, RoomItemAssetPtr asset, std::function<void()> paid, bool) {
    itemType = RoomItemType::None;
    itemAsset = std::move(asset);
    paidCallback = std::move(paid);
    isUpgrade = false;
    computePrices();
    showPriceButton();
    showPrices();
    enablePriceButtons();
}

void ILvRoomItemRemove::showPrices() { showRefund(itemAsset ? RoomItemPurchase::refundFor(*itemAsset) : RoomItemPrice{}); }

void ILvRoomItemRemove::onClickButtonBuy() { runAction(onRemove); }
