#pragma once
#include "engine/core/Core.h"

// A small bubble that pops in and out; a request during a move is ignored.
class FloatingMiniPopup : public engine::Behaviour {
public:
    static constexpr float MOVE_SECONDS = 0.3f;
    bool isAnimating = false;
    void show();
    void hide();
    const char* typeName() const override { return "FloatingMiniPopup"; }
};
