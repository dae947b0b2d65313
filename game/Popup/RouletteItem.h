#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "Helper/Currency.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

// One prize cell of the wheel.
class RouletteItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textAmount;  // may be absent
    engine::Ref<engine::CanvasGroup> canvasGroup;
    Currency reward;

    void setReward(const Currency& prize);
    void fadeIn(float delay);
    // The template default: the first text among the children and the own fading group.
    void reset();
    const char* typeName() const override { return "RouletteItem"; }
};
