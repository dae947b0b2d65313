#pragma once
// Catches a pointer pressed on its box collider and, while that pointer is dragged, reports each
// frame's movement in screen pixels to its listener.
#include <functional>

#include "engine/core/Core.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/BoxCollider2D.h"

class DragReceiver : public engine::Behaviour {
public:
    engine::Ref<engine::BoxCollider2D> boxCollider2D;

    void setListener(std::function<void(engine::Vector3)> newListener) { listener = std::move(newListener); }
    // The touch area covers the map with a margin: ((x + 2) x 3, (y + 5) x 3).
    void fitColliderToArea(float x, float y);
    bool isDragging() const { return pressed_; }

    const char* typeName() const override { return "DragReceiver"; }

protected:
    void update() override;
    void onDisable() override { pressed_ = false; }

private:
    bool pressedOnCollider(engine::Vector2 screen) const;

    std::function<void(engine::Vector3)> listener;
    engine::Vector3 lastPointerPosition{};
    bool pressed_ = false;
};
