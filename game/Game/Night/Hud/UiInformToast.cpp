/*
 * Restarts the toast from its first position, then runs a rise and a delayed fade side by side;
 * the end of the rise switches the object off.
 */
#include "Game/Night/Hud/UiInformToast.h"

#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"

void UiInformToast::show(const std::string& text) {
    engine::Transform* t = transform();
    // A toast shown again in mid-flight would otherwise keep its old tweens, and their end would
    // hide the new text early.
    engine::Tween::kill(t);
    if (canvasGroup) {
        engine::Tween::kill(canvasGroup.get());
        canvasGroup->setAlpha(1.f);
    }
    t->setLocalPosition({0.f, 0.f, 0.f});
    if (textInform) textInform->setText(text);
    const engine::Ref<engine::GameObject> self(gameObject());
    engine::Tween::localMoveY(t, RISE_HEIGHT, RISE_SECONDS).setLink(gameObject()).onComplete([self] {
        if (self) self->setActive(false);
    });
    if (canvasGroup) engine::UiTween::fade(canvasGroup.get(), 0.f, FADE_SECONDS).setDelay(FADE_DELAY).setLink(gameObject());
}
