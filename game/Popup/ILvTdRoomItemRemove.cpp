/*
 * Shows the removal offer for a tower-defence item and carries the removal out. setData fills the
 * offer with the refund and enables its buttons; the press runs onRemove. removeFromTile does the
 * work on a tile, and both it and the price texts go through refundOf, so the shown and the paid
 * amounts agree for the same asset.
 */
#include "Popup/ILvTdRoomItemRemove.h"

#include "Game/TowerDefense/TdPlayer.h"
#include "Game/TowerDefense/TdRoomTile.h"
#include "Kestrum/UI/ButtonItemPrice.h"
#include "Kestrum/Utility/UiHelper.h"
#include "Popup/RoomItemRowTexts.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void ILvTdRoomItemRemove::setData(TdRoomItemType, TdRoomItemAssetPtr asset, std::function<void()> paid, bool) {
    itemAsset = std::move(asset);
    paidCallback = std::move(paid);
    selectPriceButton();
    refreshPriceTexts();
    for (const engine::Ref<ButtonItemPrice>* b : {&buttonBuyGold, &buttonBuyEnergy, &buttonBuyGoldEnergy})
        if (ButtonItemPrice* button = b->get())
            if (engine::Button* press = button->button.get()) press->setInteractable(true);
}

RoomItemPrice ILvTdRoomItemRemove::refundOf(const TdRoomItemAsset& asset) {
    // Half of each price, with a price of zero or less refunding nothing: 150 gold and 0 energy
    // give 75 and 0.
    return {asset.priceGold > 0 ? asset.priceGold / 2 : 0, asset.priceEnergy > 0 ? asset.priceEnergy / 2 : 0};
}

void ILvTdRoomItemRemove::refreshPriceTexts() {
    const RoomItemPrice half = itemAsset ? refundOf(*itemAsset) : RoomItemPrice{};
    const std::string gold = UiHelper::shortenAmount10K(half.gold, RoomItemRowTexts::FORMAT_PRICE);
    const std::string energy = UiHelper::shortenAmount10K(half.energy, RoomItemRowTexts::FORMAT_PRICE);
    const engine::Color colour = engine::Palette::get(RoomItemRowTexts::COLOR_PRICE_OK);
    for (const engine::Ref<ButtonItemPrice>* b : {&buttonBuyGold, &buttonBuyEnergy, &buttonBuyGoldEnergy}) {
        ButtonItemPrice* button = b->get();
        if (!button) continue;
        for (const auto& [label, text] : {std::pair{button->textPriceGold.get(), &gold}, std::pair{button->textPriceEnergy.get(), &energy}}) {
            if (!label) continue;
            label->setText(*text);
            label->setColor(colour);
        }
    }
}

void ILvTdRoomItemRemove::onClickButtonBuy() {
    // A copy: the action closes the window that owns this offer.
    const std::function<void()> remove = onRemove;
    if (remove) remove();
}

bool ILvTdRoomItemRemove::removeFromTile(TdRoomTile& tile, const TdRoomItemAsset& asset) {
    // An empty tile is refused, so a second removal cannot pay again.
    if (tile.isEmpty()) return false;
    tile.clear();
    // The asset is read after clear(), so the caller has to keep it alive beyond the tile's own
    // contents.
    const RoomItemPrice back = refundOf(asset);
    // With no main player the tile is still cleared and true returned; only the refund is skipped.
    if (TdPlayer* hero = TdPlayer::main()) {
        if (back.gold > 0) hero->updateGold(back.gold);
        if (back.energy > 0) hero->updateEnergy(back.energy);
    }
    return true;
}
