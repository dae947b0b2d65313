/*
 * Slides a strip by relative tweens: in when it is enabled, out when OnEnterGameplayEvent arrives.
 */
#include "Game/Home/TweenDirectorOnEnterGameplay.h"

#include "Kestrum/Utility/EventRegister.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

void TweenDirectorOnEnterGameplay::onEnable() {
    EventRegister::StartEventListener<OnEnterGameplayEvent>(this);
    // The strip jumps out by hidingRange first, so the slide ends where it was placed. Placed at
    // -80 with a range of 300, it starts at 220 and returns to -80.
    if (engine::RectTransform* rt = engine::RectTransform::cast(transform()))
        rt->setAnchoredPositionY(rt->anchoredPosition().y + hidingRange);
    slideBy(-hidingRange);
}

void TweenDirectorOnEnterGameplay::onDisable() { EventRegister::StopEventListener<OnEnterGameplayEvent>(this); }

void TweenDirectorOnEnterGameplay::OnEvent(OnEnterGameplayEvent) { slideBy(hidingRange); }

void TweenDirectorOnEnterGameplay::slideBy(float dy) {
    engine::RectTransform* rt = engine::RectTransform::cast(transform());
    if (!rt) return;
    engine::Ref<engine::RectTransform> target(rt);
    // Being relative, the tween takes dy as a distance, not as a final height.
    engine::Tween::to<float>([target] { return target ? target->anchoredPosition().y : 0.f; },
                             [target](float y) {
                                 if (target) target->setAnchoredPositionY(y);
                             },
                             dy, DURATION)
        .setRelative()
        .setTarget(rt)
        .setLink(gameObject());
}
