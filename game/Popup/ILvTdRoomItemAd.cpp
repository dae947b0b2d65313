/*
 * Offers a tower-defence item for a watched rewarded video: selectPriceButton puts the ad button
 * in place of the price buttons, and the validated video runs the paid callback.
 */
#include "Popup/ILvTdRoomItemAd.h"

#include "Game/TowerDefense/TdPlayer.h"
#include "Helper/AdHelper.h"
#include "Kestrum/UI/ButtonItemPrice.h"
#include "Popup/TdRoomItemTexts.h"
#include "engine/ui/Button.h"

void ILvTdRoomItemAd::selectPriceButton() {
    for (const engine::Ref<ButtonItemPrice>* b : {&buttonBuyGold, &buttonBuyEnergy, &buttonBuyGoldEnergy})
        if (ButtonItemPrice* button = b->get()) button->gameObject()->setActive(false);
    if (engine::Button* ad = buttonWatchAd.get()) ad->gameObject()->setActive(true);
}

void ILvTdRoomItemAd::onClickButtonWatchAd() {
    engine::Ref<ILvTdRoomItemAd> self(this);
    AdHelper::showRewardedVideoValidated(
        TdRoomItemTexts::AD_UPGRADE_ITEM,
        [self] {
            ILvTdRoomItemAd* offer = self.get();
            if (!offer) return;
            // Counted before the callback, since that one closes the offer's window; without a
            // main player the callback still runs.
            if (TdPlayer* hero = TdPlayer::main()) hero->countAdUpgrade();
            // A copy: the action closes the window that owns this offer.
            const std::function<void()> paid = offer->paidCallback;
            if (paid) paid();
        },
        nullptr);
}
