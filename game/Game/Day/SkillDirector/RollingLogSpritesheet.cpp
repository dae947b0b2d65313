/*
 * Steps a sprite index through the director's sprite list on gameplay frames while the component
 * is enabled. onEnable subscribes and onDisable unsubscribes with the same token, 0 meaning no
 * subscription.
 */
#include "Game/Day/SkillDirector/RollingLogSpritesheet.h"

#include "Game/Day/GameController.h"
#include "Game/Day/SkillDirector/RollingLog.h"

void RollingLogSpritesheet::onEnable() {
    engine::Ref<RollingLogSpritesheet> self(this);
    frameToken_ = GameController::onGameplayFrame().add([self](float) {
        if (self) self->onFrame();
    });
}

void RollingLogSpritesheet::onDisable() {
    if (frameToken_) GameController::onGameplayFrame().remove(frameToken_);
    frameToken_ = 0;
}

void RollingLogSpritesheet::onFrame() {
    GameController* c = GameController::instance();
    elapsed_ += c ? c->deltaTime() : 0.f;
    if (!(interval < elapsed_)) return;
    RollingLogDirector* director = RollingLogDirector::instance();
    const int32_t frames = director ? static_cast<int32_t>(director->listSprite.size()) : 0;
    ++frameIndex_;
    if (frameIndex_ >= frames) frameIndex_ = 0;
    if (frames > 0 && spriteRenderer) spriteRenderer->setSprite(director->listSprite[static_cast<size_t>(frameIndex_)]);
    // Time beyond the interval is dropped: with 0.1 s, a 0.25 s frame moves on by one sprite.
    elapsed_ = 0;
}
