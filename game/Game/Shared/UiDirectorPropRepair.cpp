/*
 * Tries the citadel player first, then the tower-defence one, and stops after the first that can
 * use the repair.
 */
#include "Game/Shared/UiDirectorPropRepair.h"

#include "Game/Shared/HudPlayer.h"

void UiDirectorPropRepair::onClick() {
    for (const ControlledMode mode : {ControlledMode::VessimCitadel, ControlledMode::TowerDefense}) {
        if (HudPlayer* player = HudPlayer::main(mode); player && player->canUsePropRepair()) {
            player->usePropRepair();
            trackCooldown(
                [mode] {
                    // Looked up again on each reading, so a player that has gone never leaves a
                    // dangling pointer.
                    const HudPlayer* owner = HudPlayer::main(mode);
                    return owner ? owner->propRepairCooldownLeft() : 0.f;
                },
                FULL_COOLDOWN);
            return;
        }
    }
}
