#pragma once
// The bar over the hero: the fill grows from the back's left edge with the share of HP left.
#include "engine/core/Core.h"

namespace engine {
class SpriteRenderer;
}

class HealthBar : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> back;
    engine::Ref<engine::SpriteRenderer> fill;

    // percent is clamped to [0, 1].
    void setValue(float percent);
    const char* typeName() const override { return "HealthBar"; }

private:
    void remember();
    bool remembered_ = false;
    float backWidth_ = 0;
    engine::Vector2 fillSize_{};
    engine::Vector3 fillPosition_{};
};
