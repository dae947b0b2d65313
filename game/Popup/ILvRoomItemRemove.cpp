/*
 * Turns a room item row into an offer to remove an item for a refund. setData picks the button
 * from the item's computed price, but showPrices writes the refund instead, and the press runs
 * onRemove rather than a payment.
 */
#include "Popup/ILvRoomItemRemove.h"

#include "Kestrum/Utility/UiHelper.h"
#include "Kestrum/UI/ButtonItemPrice.h"
#include "Popup/RoomItemRowTexts.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void ILvRoomItemRemove::setData(RoomItemType, RoomItemAssetPtr asset, std::function<void()> paid, bool) {
    itemType = RoomItemType::None;
    itemAsset = std::move(asset);
    paidCallback = std::move(paid);
    isUpgrade = false;
    // itemType and isUpgrade are set before this because the price computation reads them, and the
    // button choice below needs its result.
    computePrices();
    showPriceButton();
    showPrices();
    // Taking a refund needs no money, so each button is enabled without asking whether the player
    // can afford it.
    for (const engine::Ref<ButtonItemPrice>* b : {&buttonBuyGold, &buttonBuyEnergy, &buttonBuyGoldEnergy})
        if (ButtonItemPrice* button = b->get())
            if (engine::Button* press = button->button.get()) press->setInteractable(true);
}

void ILvRoomItemRemove::showPrices() {
    const RoomItemPrice half = itemAsset ? RoomItemPurchase::refundFor(*itemAsset) : RoomItemPrice{};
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

void ILvRoomItemRemove::onClickButtonBuy() {
    // A copy: the action closes the window that owns this row.
    const std::function<void()> remove = onRemove;
    if (remove) remove();
}
