/*
 * Shows the watch-ad button in place of the prices and gives payAfterAd a step that counts the ad
 * upgrade on the main player.
 */
#include "Game/TowerDefense/Windows/ILvTdRoomItemAd.h"

#include "Game/TowerDefense/TdPlayer.h"
#include "Popup/TdRoomItemTexts.h"
#include "engine/ui/Button.h"

void ILvTdRoomItemAd::selectPriceButton() { showInsteadOfPrices(buttonWatchAd.get()); }

void ILvTdRoomItemAd::onClickButtonWatchAd() {
    payAfterAd(TdRoomItemTexts::AD_UPGRADE_ITEM, [] {
        if (TdPlayer* hero = TdPlayer::main()) hero->countAdUpgrade();
    });
}
