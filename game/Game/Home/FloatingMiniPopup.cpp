/*
 * Scales a bubble in and out, with one flag that blocks new requests until the running tween
 * completes.
 */
#include "Game/Home/FloatingMiniPopup.h"

#include "engine/tween/Tween.h"

void FloatingMiniPopup::show() {
    if (isAnimating) return;
    isAnimating = true;
    // Set before activation, so the bubble never shows a frame at its old size.
    transform()->setLocalScale({0, 0, 0});
    gameObject()->setActive(true);
    engine::Ref<FloatingMiniPopup> self(this);
    engine::Tween::scale(transform(), 1.f, MOVE_SECONDS).setEase(engine::Ease::OutBack).setLink(gameObject()).onComplete([self] {
        if (self) self->isAnimating = false;
    });
}

void FloatingMiniPopup::hide() {
    if (isAnimating) return;
    isAnimating = true;
    engine::Ref<FloatingMiniPopup> self(this);
    // The object must stay active while it shrinks, so it is switched off only on completion.
    engine::Tween::scale(transform(), 0.f, MOVE_SECONDS).setEase(engine::Ease::InBack).setLink(gameObject()).onComplete([self] {
        if (!self) return;
        self->isAnimating = false;
        self->gameObject()->setActive(false);
    });
}
