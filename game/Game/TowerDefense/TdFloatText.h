#pragma once
// A pooled floating amount ("+12") over a tile: it rises a little and switches itself off.
#include <cstdint>
#include <string>

#include "engine/core/Core.h"
#include "engine/render/TextRenderer.h"

class TdFloatText : public engine::Behaviour {
public:
    static constexpr float SECONDS = 0.9f;
    static constexpr float RISE = 0.8f;
    engine::Ref<engine::TextRenderer> text;

    void show(int64_t amount);
    const char* typeName() const override { return "TdFloatText"; }
};
