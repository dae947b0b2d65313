/*
 * Shows the energy of the night wallet if there is one, else of the tower defence wallet, else 0.
 */
#include "Game/Night/Hud/UiDirectorIngameEnergy.h"

#include "Game/Night/Player.h"
#include "Game/TowerDefense/TdPlayer.h"

// Built on the first call and shared, so a caller's changes persist.
TransitionOption& UiDirectorIngameEnergy::defaultFxOption() {
    static TransitionOption option = makeDefaultFxOption(DEFAULT_ICON_COUNT);
    return option;
}

void UiDirectorIngameEnergy::awake() {
    instance_ = this;
    UiIngameWalletCounter::awake();
}

int64_t UiDirectorIngameEnergy::balance() const {
    const Wallet w = wallet();
    if (w.night) return w.night->energy;
    return w.towerDefense ? w.towerDefense->energy() : 0;
}
