/*
 * Delays a page's deactivation with a call that has the game object as its id, which lets show
 * cancel it.
 */
#include "Game/Home/MenuPageView.h"

#include "engine/tween/Tween.h"

void MenuPageView::hide(float delay) {
    engine::Ref<engine::GameObject> page(gameObject());
    engine::Tween::delayedCall(delay, [page] {
        if (page) page->setActive(false);
    }, true)
        .setId(gameObject())
        .setLink(gameObject());
}

void MenuPageView::show() {
    // Without this, a page reopened within the delay would be switched off while in use.
    engine::Tween::kill(gameObject());
    gameObject()->setActive(true);
}
