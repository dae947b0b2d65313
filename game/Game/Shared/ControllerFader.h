#pragma once
// Slides the screen it sits on in from one side or out to one side, by one screen width in design
// units, and starts one of its music tracks (fading in over a second) when it slides in. A slide
// started while another runs first jumps the running one to its end (its completion runs), then
// starts from its own side.
#include <functional>
#include <vector>

#include "Kestrum/Utility/SoundBuilder.h"
#include "engine/core/Core.h"

class ControllerFader : public engine::Behaviour {
public:
    static constexpr float SLIDE_SECONDS = 0.5f;
    static constexpr float MUSIC_FADE_SECONDS = 1.f;

    std::vector<SoundBuilder> listBgm;  // at least one

    void fadeInFromRight(std::function<void()> onComplete);
    void fadeInFromLeft(std::function<void()> onComplete);
    void fadeOutToRight(std::function<void()> onComplete);
    void fadeOutToLeft(std::function<void()> onComplete);
    void fadeInBgm();
    void activate();
    void inactivate();
    void destroy();

    const char* typeName() const override { return "ControllerFader"; }

private:
    // side: +1 right, -1 left.
    void slideIn(float side, std::function<void()> onComplete);
    void slideOut(float side, std::function<void()> onComplete);
    void slideTo(float x, std::function<void()> onComplete);
};
