/*
 * Settles once whether the stun button stays: start hides the content and decides at once if
 * survivors are already placed, otherwise the start event decides.
 */
#include "Game/Night/Hud/UiDirectorPropStun.h"

#include "Game/Night/Player.h"
#include "Game/Night/VessimCitadelController.h"

void UiDirectorPropStun::start() {
    UiDirectorPropButton::start();
    // Listening begins in onEnable, so the start event can come before start; hiding the content
    // now would undo that decision.
    if (decided_) return;
    if (content) content->setActive(false);
    // Built after the survivors were placed: decide now.
    const VessimCitadelController* night = VessimCitadelController::instance();
    if (night && !night->listPlayer().empty()) decide();
}

void UiDirectorPropStun::OnEvent(int32_t event) {
    if (event == VessimCitadelController::EVENT_GAME_START) decide();
}

void UiDirectorPropStun::decide() {
    if (decided_) return;
    // Set before acting, so a repeated start event changes nothing.
    decided_ = true;
    const Player* player = Player::main();
    if (!player || !player->persistentBuff.hasSkillStun) {
        engine::destroy(gameObject());
        return;
    }
    if (content) content->setActive(true);
}

void UiDirectorPropStun::onClick() {
    Player* player = Player::main();
    if (!player || !player->canUsePropStun()) return;
    player->usePropStun();
    const engine::Ref<Player> main(player);
    trackCooldown([main] { return main ? main->propStunCooldownTime : 0.f; }, FULL_COOLDOWN, true);
}
