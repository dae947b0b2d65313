/*
 * Starts a fade-in beside a sequence that pops the badge up, holds it, then fades and shrinks it
 * together. With the default showTime this takes 0.2 + 0.5 + 0.2 = 0.9 seconds.
 */
#include "Game/Shared/FxWow.h"

#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"

void FxWow::show(std::function<void()> onComplete) {
    engine::CanvasGroup* root = scaleRoot.get();
    if (!root) return;
    engine::Transform* t = root->transform();
    root->setAlpha(0);
    t->setLocalScale({0, 0, 0});
    engine::UiTween::fade(root, 1, STEP_SECONDS);
    engine::Ref<engine::CanvasGroup> group(root);
    engine::Ref<engine::GameObject> go(gameObject());
    engine::Tween::sequence()
        .append(engine::Tween::scale(t, 1, STEP_SECONDS).setEase(engine::Ease::OutBack))
        .appendInterval(showTime)
        .appendCallback([group] {
            if (group) engine::UiTween::fade(group.get(), 0, STEP_SECONDS);
        })
        .append(engine::Tween::scale(t, 0, STEP_SECONDS).setEase(engine::Ease::InBack))
        .setLink(gameObject())
        .onComplete([go, onComplete = std::move(onComplete)] {
            // The action runs while the badge is still active; the object is checked afterwards
            // because the action may have destroyed it.
            if (onComplete) onComplete();
            if (go) go->setActive(false);
        });
}
