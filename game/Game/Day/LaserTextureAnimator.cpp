/*
 * Moves a material's texture offset by speed times the step whenever the day frame signal fires,
 * with the handler registered only between onEnable() and onDisable().
 */
#include "Game/Day/LaserTextureAnimator.h"

#include "Game/Day/DayFrameAction.h"

void LaserTextureAnimator::onEnable() {
    engine::Ref<LaserTextureAnimator> self(this);
    token_ = DayFrameAction::signal().add([self](float step) {
        if (self) self->scrollTexture(step);
    });
}

void LaserTextureAnimator::onDisable() {
    if (token_) DayFrameAction::signal().remove(token_);
    // Zero means not registered, so a repeated disable removes nothing.
    token_ = 0;
}

void LaserTextureAnimator::scrollTexture(float frameStep) {
    if (material) material->mainTextureOffset += speed * frameStep;
}
