#pragma once
// Scrolls a laser beam's texture along while the day game runs (the day game's clock, so it stops
// when the day game pauses).
#include <memory>

#include "engine/core/Core.h"
#include "engine/render/Renderer.h"

class LaserTextureAnimator : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> material;
    engine::Vector2 speed{0, 0};  // texture offset units per second

    void scrollTexture(float frameStep);

    const char* typeName() const override { return "LaserTextureAnimator"; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::Signal<float>::Token token_ = 0;
};
