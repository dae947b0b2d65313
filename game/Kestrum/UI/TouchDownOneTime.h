#pragma once
// A tap receiver: runs its action on every press on its object (the dimming background of a window
// that closes on a tap outside, the full-screen receiver of a tutorial). Whether it catches presses
// at all is its image's raycast-target flag.
#include <functional>

#include "engine/core/Core.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

class TouchDownOneTime : public engine::Behaviour, public engine::PointerDownHandler {
public:
    std::function<void()> onTouchDown;
    // Set by the template author; none when the component is added at run time.
    engine::Ref<engine::Image> image;

    void setInteractable(bool isInteractable);

    void onPointerDown(engine::PointerEventData& e) override;
    const char* typeName() const override { return "TouchDownOneTime"; }
};
