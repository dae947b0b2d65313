/*
 * Puts the watch-ad button in place of the price buttons and looks the survivor up only after the
 * ad, when it may be gone.
 */
#include "Game/Night/Windows/ILvRoomItemAd.h"

#include "Game/Night/Player.h"
#include "Popup/RoomItemRowTexts.h"
#include "engine/ui/Button.h"

void ILvRoomItemAd::showPriceButton() { showInsteadOfPrices(buttonWatchAd.get()); }

void ILvRoomItemAd::onClickButtonWatchAd() {
    payAfterAd(RoomItemRowTexts::AD_UPGRADE_ITEM, [] {
        if (Player* user = Player::main()) user->countAdUpgrade();
    });
}
