/*
 * Plays the lobby's exit when OnEnterGameplayEvent arrives. Each component listens from onEnable
 * to onDisable and starts its tweens in its event handler. The HUD strips also animate their
 * entrance on enable, so coming in and leaving are the same slide with opposite signs.
 */
#include "Game/Home/LobbyExitAnimation.h"

#include "Kestrum/Utility/EventRegister.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"

void TweenDirectorOnEnterGameplay::onEnable() {
    EventRegister::StartEventListener<OnEnterGameplayEvent>(this);
    // The strip is first displaced by hidingRange, then slid back by the same amount. With a rest
    // position of 0 and a range of 200 it jumps to 200 and ends at 0 again.
    if (engine::RectTransform* rt = engine::RectTransform::cast(transform()))
        rt->setAnchoredPositionY(rt->anchoredPosition().y + hidingRange);
    slideBy(-hidingRange);
}

void TweenDirectorOnEnterGameplay::onDisable() { EventRegister::StopEventListener<OnEnterGameplayEvent>(this); }

void TweenDirectorOnEnterGameplay::OnEvent(OnEnterGameplayEvent) { slideBy(hidingRange); }

// dy is a distance, not a destination, because the tween is relative.
void TweenDirectorOnEnterGameplay::slideBy(float dy) {
    engine::RectTransform* rt = engine::RectTransform::cast(transform());
    if (!rt) return;
    engine::Ref<engine::RectTransform> target(rt);
    engine::Tween::to<float>([target] { return target ? target->anchoredPosition().y : 0.f; },
                             [target](float y) {
                                 if (target) target->setAnchoredPositionY(y);
                             },
                             dy, DURATION)
        .setRelative()
        .setTarget(rt)
        .setLink(gameObject());
}

void UiDirectorHeroMoveOut::onEnable() { EventRegister::StartEventListener<OnEnterGameplayEvent>(this); }
void UiDirectorHeroMoveOut::onDisable() { EventRegister::StopEventListener<OnEnterGameplayEvent>(this); }

void UiDirectorHeroMoveOut::OnEvent(OnEnterGameplayEvent) {
    // Raycasts are turned off before the movement starts, so the listed groups take no touches
    // while the stage leaves.
    for (const auto& ref : listTouchCanvasGroup)
        if (engine::CanvasGroup* group = ref.get()) group->setBlocksRaycasts(false);
    engine::Transform* t = transform();
    // The rise is relative to the present height, while the scale below runs to END_SCALE itself.
    engine::Tween::localMoveY(t, RISE, DURATION).setRelative().setEase(engine::Ease::InSine).setLink(gameObject());
    engine::Tween::scale(t, END_SCALE, DURATION).setEase(engine::Ease::InSine).setLink(gameObject());
    if (engine::Image* cover = blackCover.get()) {
        cover->gameObject()->setActive(true);
        // Starting from transparent white means the fade has to raise only the alpha.
        cover->setColor(engine::Color::white().withAlpha(0.f));
        engine::UiTween::fade(cover, 1.f, DURATION).setEase(engine::Ease::InSine).setLink(cover->gameObject());
    }
}

void PageWorldBg::onEnable() { EventRegister::StartEventListener<OnEnterGameplayEvent>(this); }
void PageWorldBg::onDisable() { EventRegister::StopEventListener<OnEnterGameplayEvent>(this); }

void PageWorldBg::OnEvent(OnEnterGameplayEvent) {
    // Being relative, GROWTH is a change from the present scale and not the final scale.
    engine::Tween::scale(transform(), GROWTH, DURATION).setRelative().setEase(engine::Ease::Linear).setLink(gameObject());
}
