/*
 * Reads the gold balance from the player that wallet() gives, or 0 without one.
 */
#include "Game/Shared/UiDirectorIngameGold.h"

#include "Game/Shared/HudPlayer.h"

TransitionOption& UiDirectorIngameGold::defaultFxOption() {
    static TransitionOption option = makeDefaultFxOption(DEFAULT_ICON_COUNT);
    return option;
}

void UiDirectorIngameGold::awake() {
    // A counter that awakes later replaces the earlier one here.
    instance_ = this;
    UiIngameWalletCounter::awake();
}

int64_t UiDirectorIngameGold::balance() const {
    const HudPlayer* player = wallet();
    return player ? player->walletGold() : 0;
}
