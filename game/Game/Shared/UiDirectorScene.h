#pragma once
// An intro screen's director: its listed groups start invisible and fade in together when the
// screen's animation reaches its text; the screen can then remove itself after a moment. Its
// operations are bound to the screen's own animation events and controls.
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/CanvasGroup.h"

class UiDirectorScene : public engine::Behaviour {
public:
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr float DESTROY_DELAY = 1.f;

    std::vector<engine::Ref<engine::CanvasGroup>> listToBeFade;

    void onTextFaded();
    void destroyDelayed();
    // Bound to the skip control; the skip itself is the screen's own.
    void onSkip() {}

    const char* typeName() const override { return "UiDirectorScene"; }

protected:
    void awake() override;
};
