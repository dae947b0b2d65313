/*
 * Fades a story panel in and out and brings up its next button. The typewriter's end and a skip
 * both lead to onFadedInEntireText(), which only activates the button, so a second call changes
 * nothing.
 */
#include "Popup/UiStory.h"

#include "engine/tween/UiTweens.h"

void UiStory::awake() {
    if (engine::TypewriterText* t = text.get()) {
        engine::Ref<UiStory> self(this);
        t->onAllShown().add([self] {
            if (self) self->onFadedInEntireText();
        });
    }
}

void UiStory::show() {
    gameObject()->setActive(true);
    if (engine::CanvasGroup* group = canvasGroup.get()) {
        group->setAlpha(0.f);
        group->setBlocksRaycasts(true);
        group->setInteractable(true);
        engine::UiTween::fade(group, 1.f, SHOW_SECONDS).setLink(gameObject());
    }
}

void UiStory::hide() {
    if (engine::CanvasGroup* group = canvasGroup.get()) {
        // Taps are shut off before the fade starts; the object stays active at alpha 0.
        group->setBlocksRaycasts(false);
        group->setInteractable(false);
        engine::UiTween::fade(group, 0.f, HIDE_SECONDS).setLink(gameObject());
    }
}

void UiStory::onFadedInEntireText() {
    if (engine::GameObject* next = buttonNext.get()) next->setActive(true);
}

void UiStory::skipTextAnimation() {
    if (engine::TypewriterText* t = text.get()) t->skip();
    // Called directly, so the button also appears on a panel without a text.
    onFadedInEntireText();
}
