#pragma once
// The one toast of the game: a short message that fades in (0.5 s), stays `lifeTime` seconds and
// fades out (0.3 s). A new message replaces the one on screen at once and starts over.
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

class Toast : public engine::Behaviour {
public:
    static constexpr float FADE_IN_DURATION = 0.5f;
    static constexpr float FADE_OUT_DURATION = 0.3f;

    // ---- Set by the template ----
    engine::Ref<engine::Text> textMessage;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void show(const std::string& message, float lifeTime);

    const char* typeName() const override { return "Toast"; }

private:
    engine::Routine fadeIn(float lifeTime);
    engine::Routine fadeOut();
    void setAlpha(float alpha);
};
