/*
 * Offers an item for a watched rewarded video instead of a price: showPriceButton hides the price
 * buttons and shows the ad button, and the validated video counts the ad and runs the paid
 * callback.
 */
#include "Popup/ILvRoomItemAd.h"

#include "Game/Player.h"
#include "Helper/AdHelper.h"
#include "Kestrum/UI/ButtonItemPrice.h"
#include "Popup/RoomItemRowTexts.h"
#include "engine/ui/Button.h"

void ILvRoomItemAd::showPriceButton() {
    for (const engine::Ref<ButtonItemPrice>* b : {&buttonBuyGold, &buttonBuyEnergy, &buttonBuyGoldEnergy})
        if (ButtonItemPrice* button = b->get()) button->gameObject()->setActive(false);
    if (engine::Button* ad = buttonWatchAd.get()) ad->gameObject()->setActive(true);
}

void ILvRoomItemAd::onClickButtonWatchAd() {
    // The video can outlast the row, so the callback holds a Ref and gives up when the row is
    // gone.
    engine::Ref<ILvRoomItemAd> self(this);
    AdHelper::showRewardedVideoValidated(
        RoomItemRowTexts::AD_UPGRADE_ITEM,
        [self] {
            ILvRoomItemAd* row = self.get();
            if (!row) return;
            if (Player* user = Player::main()) user->countAdUpgrade();
            // A copy: the action closes the window that owns this row.
            const std::function<void()> paid = row->paidCallback;
            if (paid) paid();
        },
        nullptr);
}
