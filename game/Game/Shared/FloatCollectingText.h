#pragma once
// A collected amount ("+25") that pops up, drifts upward and disappears; pooled: the end
// deactivates the object, which frees it for its pool.
#include <cstdint>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class FloatCollectingText : public engine::Behaviour {
public:
    static constexpr float POP_SECONDS = 0.35f;
    static constexpr float RISE = 70.f;
    static constexpr float RISE_SECONDS = 0.8f;

    engine::Ref<engine::Text> textAmount;

    void doAnimation(int64_t amount);
    void hide();

    const char* typeName() const override { return "FloatCollectingText"; }
};
