#pragma once
#include <functional>

#include "engine/core/Core.h"
#include "engine/ui/EventSystem.h"

// A touch that goes down on the object's 2D collider runs onTouchDown. The event system hands a
// press that no UI element takes to the collider under it, seen through the main camera.
class ColliderTouchZone : public engine::Behaviour, public engine::PointerDownHandler {
public:
    std::function<void()> onTouchDown;
    void touchDown() {
        if (onTouchDown) onTouchDown();
    }
    void onPointerDown(engine::PointerEventData&) override { touchDown(); }
    const char* typeName() const override { return "ColliderTouchZone"; }
};
