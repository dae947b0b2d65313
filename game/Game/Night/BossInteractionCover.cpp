/*
 * Swaps two cover images according to how many monsters are still at the user's own room. start()
 * sets the dark picture, the enable and disable hooks bound the time it listens, and OnEvent()
 * drops events for other rooms.
 */
#include "Game/Night/BossInteractionCover.h"

#include "Game/Night/Player.h"
#include "Game/Night/VessimCitadelController.h"
#include "Kestrum/Utility/EventRegister.h"
#include "engine/tween/UiTweens.h"

namespace {

void fadeTo(engine::Image* image, float alpha, float delay) {
    if (!image) return;
    engine::UiTween::fade(image, alpha, BossInteractionCover::FADE_SECONDS).setDelay(delay).setLink(image->gameObject());
}

}  // namespace

void BossInteractionCover::start() {
    for (engine::Image* image : {coverDark.get(), coverHit.get()})
        if (image) image->gameObject()->setActive(true);
    if (engine::Image* dark = coverDark.get()) dark->setAlpha(1.f);
    if (engine::Image* hit = coverHit.get()) hit->setAlpha(0.f);
}

void BossInteractionCover::onEnable() { EventRegister::StartEventListener<OnBossInteractRoomEvent>(this); }
void BossInteractionCover::onDisable() { EventRegister::StopEventListener<OnBossInteractRoomEvent>(this); }

void BossInteractionCover::OnEvent(OnBossInteractRoomEvent event) {
    const VessimCitadelController* night = VessimCitadelController::instance();
    if (night && night->isModeReaper()) return;
    const Player* user = Player::main();
    if (!user || !event.room || event.room.get() != user->room.get()) return;
    engine::Image* dark = coverDark.get();
    engine::Image* hit = coverHit.get();
    // Fades still running are killed first; a delayed fade-in left from the last event would
    // otherwise work against the new pair.
    if (dark) engine::Tween::kill(dark);
    if (hit) engine::Tween::kill(hit);
    // The outgoing cover is gone after 0.3 s; the incoming one starts at 0.2 s and is full at 0.5
    // s.
    if (event.amountLeft > 0) {
        fadeTo(hit, 1.f, FADE_IN_DELAY);
        fadeTo(dark, 0.f, 0.f);
    } else {
        fadeTo(dark, 1.f, FADE_IN_DELAY);
        fadeTo(hit, 0.f, 0.f);
    }
}
