#pragma once
// Gives the night's camera room past its limits wherever the HUD covers an edge of the screen, so
// that when the camera stands at a limit the rooms at that edge of the map (their beds, names and
// level marks) show beside the HUD, not under it: the top row of counters and the timer, the
// survivor list down the left side, the prop buttons down the right side. (The faint profile id in
// the bottom corner takes no room: the lower half stays the building's, where the stick is used.)
// It measures those widgets as they are drawn on this screen and sets the insets of the camera's
// CameraAreaLimiter. The room only ever grows while the screen keeps its size (a widget that hides
// or shrinks never pulls the limits in under a camera standing at them).
#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"

class NightCameraFrame : public engine::Behaviour {
public:
    static constexpr float GAP = 8.f;  // screen pixels kept between a widget and the map's edge

    const char* typeName() const override { return "NightCameraFrame"; }

protected:
    void lateUpdate() override;

private:
    float left_ = 0, right_ = 0, bottom_ = 0, top_ = 0;
    int32_t screenWidth_ = 0, screenHeight_ = 0;
    engine::Ref<engine::GameObject> hud_;
};
