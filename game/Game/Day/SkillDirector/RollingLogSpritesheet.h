/*
 * Cycles a sprite renderer through the sprites held by RollingLogDirector while enabled. Interval
 * and renderer are open to set; the time since the last step and the subscription stay private.
 */
#pragma once
#include <cstdint>

#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"

// The log's frames, on the day clock.
class RollingLogSpritesheet : public engine::Behaviour {
public:
    float interval = 0.1f;  // seconds per frame
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    int32_t frameIndex() const { return frameIndex_; }

    const char* typeName() const override { return "RollingLogSpritesheet"; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void onFrame();
    float elapsed_ = 0;
    int32_t frameIndex_ = 0;
    engine::Signal<float>::Token frameToken_ = 0;
};
