/*
 * Sends a tap to the night player first, and to the tower defence player when the first is absent
 * or cannot use the prop. The prop is used before its cooldown is followed.
 */
#include "Game/Night/Hud/UiDirectorPropRepair.h"

#include "Game/Night/Player.h"
#include "Game/TowerDefense/TdPlayer.h"

void UiDirectorPropRepair::onClick() {
    if (Player* player = Player::main(); player && player->canUsePropRepair()) {
        player->usePropRepair();
        trackCooldownVc();
    } else if (TdPlayer* td = TdPlayer::main(); td && td->canUsePropRepair()) {
        td->usePropRepair();
        trackCooldownTd();
    }
}

void UiDirectorPropRepair::trackCooldownVc() {
    const engine::Ref<Player> player(Player::main());
    // Holds a reference, not a raw pointer, and reports 0 once the player is gone.
    trackCooldown([player] { return player ? player->propRepairCooldownTime : 0.f; }, FULL_COOLDOWN);
}

void UiDirectorPropRepair::trackCooldownTd() {
    const engine::Ref<TdPlayer> player(TdPlayer::main());
    trackCooldown([player] { return player ? player->propRepairCooldownTime() : 0.f; }, FULL_COOLDOWN);
}
