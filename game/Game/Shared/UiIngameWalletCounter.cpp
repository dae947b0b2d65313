/*
 * Picks the player whose wallet is shown from the run's mode, builds the burst options and draws
 * the counter at start.
 */
#include "Game/Shared/UiIngameWalletCounter.h"

#include "Game/Shared/HudPlayer.h"
#include "Kestrum/Utility/ModeControllers.h"
#include "Kestrum/Utility/SessionRecorder.h"

namespace {
// The session names the run; a night opened without one (straight into its scene) is a citadel run.
bool isCitadelRun() {
    // A present session decides alone, even when a citadel controller exists; only without one
    // does that controller's presence decide.
    if (const SessionRecorder* session = SessionRecorder::instance().get())
        return session->lastGameMode() == GameplayType::VessimCitadel;
    return ModeControllers::get(ControlledMode::VessimCitadel) != nullptr;
}
}  // namespace

const HudPlayer* UiIngameWalletCounter::wallet() {
    return HudPlayer::main(isCitadelRun() ? ControlledMode::VessimCitadel : ControlledMode::TowerDefense);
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
    // The early return keeps refresh() from running on a counter already marked for destruction.
    if (isCitadelRun() && HudPlayer::isReaperNight()) {
        engine::destroy(gameObject());
        return;
    }
    refresh();
}
