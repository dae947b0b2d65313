#pragma once
// A score number that fades in, rises and fades out, then goes back to its pool. Every duration and
// delay is multiplied by `durationMultiply`.
#include <cstdint>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class FloatingScore : public engine::Behaviour {
public:
    static inline float durationMultiply = 1;
    static constexpr float FADE_SECONDS = 0.2f;
    static constexpr float FADE_OUT_DELAY = 0.8f;
    static constexpr float RISE = 150.f;
    static constexpr float RISE_SECONDS = 1.1f;

    engine::Ref<engine::Text> textScore;

    void init();
    void show(int32_t score, engine::Vector3 position);
    void returnToPool();

    const char* typeName() const override { return "FloatingScore"; }
};
