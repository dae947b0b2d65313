#pragma once
// A praise badge ("Wow!") that pops in, stays `showTime` seconds, and shrinks away; then it runs its
// completion action and switches itself off.
#include <functional>

#include "engine/core/Core.h"
#include "engine/ui/CanvasGroup.h"

class FxWow : public engine::Behaviour {
public:
    static constexpr float STEP_SECONDS = 0.2f;

    engine::Ref<engine::CanvasGroup> scaleRoot;
    float showTime = 0.5f;

    void show(std::function<void()> onComplete);

    const char* typeName() const override { return "FxWow"; }
};
