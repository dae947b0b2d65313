/*
 * Plays the hero stage's exit on OnEnterGameplayEvent, with the move, the scaling and the cover's
 * fade running side by side for the same DURATION.
 */
#include "Game/Home/UiDirectorHeroMoveOut.h"

#include "Kestrum/Utility/EventRegister.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"

void UiDirectorHeroMoveOut::onEnable() { EventRegister::StartEventListener<OnEnterGameplayEvent>(this); }
void UiDirectorHeroMoveOut::onDisable() { EventRegister::StopEventListener<OnEnterGameplayEvent>(this); }

void UiDirectorHeroMoveOut::OnEvent(OnEnterGameplayEvent) {
    // Touch is switched off first, so these groups take no taps while the stage moves away.
    for (const auto& ref : listTouchCanvasGroup)
        if (engine::CanvasGroup* group = ref.get()) group->setBlocksRaycasts(false);
    engine::Transform* t = transform();
    engine::Tween::localMoveY(t, RISE, DURATION).setRelative().setEase(engine::Ease::InSine).setLink(gameObject());
    // Unlike the rise, this is an absolute target: the scale ends at END_SCALE whatever it was
    // before.
    engine::Tween::scale(t, END_SCALE, DURATION).setEase(engine::Ease::InSine).setLink(gameObject());
    if (engine::Image* cover = blackCover.get()) {
        cover->gameObject()->setActive(true);
        // Starts fully transparent, so activating the cover causes no flash before the fade.
        cover->setColor(engine::Color::white().withAlpha(0.f));
        engine::UiTween::fade(cover, 1.f, DURATION).setEase(engine::Ease::InSine).setLink(cover->gameObject());
    }
}
