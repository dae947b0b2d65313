#pragma once
// One monster toast: shown at its place at full alpha, it rises 120 units in 2 s, fading out over
// its last 0.6 s, then switches itself off (back to its pool).
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

class UiInformToast : public engine::Behaviour {
public:
    static constexpr float RISE_HEIGHT = 120.f;
    static constexpr float RISE_SECONDS = 2.f;
    static constexpr float FADE_DELAY = 1.4f;
    static constexpr float FADE_SECONDS = 0.5f;

    engine::Ref<engine::Text> textInform;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void show(const std::string& text);
    const char* typeName() const override { return "UiInformToast"; }
};
