/*
 * Turns a building's listed prices into a refund, shown on the offer's labels and paid when the
 * tile is cleared. Both the labels and removeFromTile use refundOf, so the shown and paid amounts
 * come from one rule.
 */
#include "Game/TowerDefense/Windows/ILvTdRoomItemRemove.h"

#include "Game/TowerDefense/TdPlayer.h"
#include "Game/TowerDefense/TdRoomTile.h"

void ILvTdRoomItemRemove::setData(TdRoomItemType, TdRoomItemAssetPtr asset, std::function<void()> paid, bool) {
    // The record is stored first because refreshPriceTexts reads it.
    itemAsset = std::move(asset);
    paidCallback = std::move(paid);
    selectPriceButton();
    refreshPriceTexts();
    enablePriceButtons();
}

RoomItemPrice ILvTdRoomItemRemove::refundOf(const TdRoomItemAsset& asset) {
    return RoomItemPricing::halves({asset.priceGold, asset.priceEnergy});
}

void ILvTdRoomItemRemove::refreshPriceTexts() { showRefund(itemAsset ? refundOf(*itemAsset) : RoomItemPrice{}); }

void ILvTdRoomItemRemove::onClickButtonBuy() { runAction(onRemove); }

bool ILvTdRoomItemRemove::removeFromTile(TdRoomTile& tile, const TdRoomItemAsset& asset) {
    // An already empty tile stops here, so a repeated removal pays no second refund.
    if (tile.isEmpty()) return false;
    tile.clear();
    const RoomItemPrice back = refundOf(asset);
    if (TdPlayer* hero = TdPlayer::main()) {
        if (back.gold > 0) hero->updateGold(back.gold);
        if (back.energy > 0) hero->updateEnergy(back.energy);
    }
    return true;
}
