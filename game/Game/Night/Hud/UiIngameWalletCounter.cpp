/*
 * Picks the player whose money the counter shows by the kind of run, and supplies the default
 * settings of its coin effect. At start the counter either removes itself, in a reaper night, or
 * draws its first value.
 */
#include "Game/Night/Hud/UiIngameWalletCounter.h"

#include "Game/Night/Player.h"
#include "Game/TowerDefense/TdPlayer.h"
#include "Game/Night/VessimCitadelController.h"
#include "Kestrum/Utility/SessionRecorder.h"

namespace {
// The session names the run; a night opened without one (straight into its scene) is a citadel run.
bool isCitadelRun() {
    // A live session decides alone, even when a night controller exists; the controller counts
    // only without one.
    if (const SessionRecorder* session = SessionRecorder::instance().get())
        return session->lastGameMode() == GameplayType::VessimCitadel;
    return VessimCitadelController::instance() != nullptr;
}
}  // namespace

// The pointer for the other kind of run stays null.
UiIngameWalletCounter::Wallet UiIngameWalletCounter::wallet() {
    if (isCitadelRun()) return {Player::main(), nullptr};
    return {nullptr, TdPlayer::main()};
}

TransitionOption UiIngameWalletCounter::makeDefaultFxOption(int32_t count) {
    TransitionOption o;
    o.count = count;
    o.interval = 0.f;
    o.duration = 1.f;
    o.scale = 1.f;
    o.jumpHeight = 1.f;
    o.destroyDelay = 0.15f;
    o.maxTiltAngle = 360.f;
    o.onBegin = playCollectSound;
    return o;
}

void UiIngameWalletCounter::start() {
    const VessimCitadelController* night = VessimCitadelController::instance();
    if (isCitadelRun() && night && night->isModeReaper()) {
        engine::destroy(gameObject());
        return;
    }
    refresh();
}
