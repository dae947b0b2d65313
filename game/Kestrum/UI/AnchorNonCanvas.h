#pragma once
// Puts a world object (outside any canvas) at an edge of what an orthographic camera sees, moved
// `anchorOffset` world units inward. It applies once, when it is created.
#include <cstdint>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"

enum class AnchorDirection : int32_t { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

class AnchorNonCanvas : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> targetCamera;
    float anchorOffset = 0;
    AnchorDirection anchorDirection = AnchorDirection::None;

    void applyAnchor();

    const char* typeName() const override { return "AnchorNonCanvas"; }

protected:
    void awake() override { applyAnchor(); }
};
