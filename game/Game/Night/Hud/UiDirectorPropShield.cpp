/*
 * Puts a rewarded video before the shield: only the success callback uses the prop and follows its
 * cooldown.
 */
#include "Game/Night/Hud/UiDirectorPropShield.h"

#include "Game/Night/Hud/HudTexts.h"
#include "Game/Night/Player.h"
#include "Helper/AdHelper.h"

void UiDirectorPropShield::onClick() {
    Player* player = Player::main();
    if (!player || !player->canUsePropShield()) return;
    const engine::Ref<UiDirectorPropShield> self(this);
    AdHelper::showRewardedVideoValidated(
        HudTexts::AD_ITEM_PROP_SHIELD,
        [self] {
            if (!self) return;
            // Looked up again, since the player found at the tap may be gone by now.
            const engine::Ref<Player> main(Player::main());
            if (main) main->usePropShield();
            self->trackCooldown([main] { return main ? main->propShieldCooldownTime : 0.f; }, FULL_COOLDOWN);
        },
        nullptr);
}
