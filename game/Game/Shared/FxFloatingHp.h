#pragma once
// A hit-point change that pops up beside its target with a prefix ("+" for a heal, say), rises, and
// fades away, then goes back to its pool.
#include <cstdint>
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class FxFloatingHp : public engine::Behaviour {
public:
    static constexpr float POP_SECONDS = 0.3f;
    static constexpr float FADE_DELAY = 1.f;
    static constexpr float FADE_SECONDS = 0.2f;
    static constexpr float RISE = 180.f;
    static constexpr float RISE_SECONDS = 0.5f;

    engine::Ref<engine::Text> textScore;
    std::string prefix;

    void init() {}
    void show(int32_t amount, engine::Vector3 position);
    void returnToPool();

    const char* typeName() const override { return "FxFloatingHp"; }
};
