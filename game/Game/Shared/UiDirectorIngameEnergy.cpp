/*
 * Reads the energy balance from the player that wallet() gives, or 0 without one.
 */
#include "Game/Shared/UiDirectorIngameEnergy.h"

#include "Game/Shared/HudPlayer.h"

TransitionOption& UiDirectorIngameEnergy::defaultFxOption() {
    // Handed out by mutable reference, so a caller's change lasts for later effects.
    static TransitionOption option = makeDefaultFxOption(DEFAULT_ICON_COUNT);
    return option;
}

void UiDirectorIngameEnergy::awake() {
    instance_ = this;
    UiIngameWalletCounter::awake();
}

int64_t UiDirectorIngameEnergy::balance() const {
    const HudPlayer* player = wallet();
    return player ? player->walletEnergy() : 0;
}
