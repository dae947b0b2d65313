#pragma once
// Lets a nested canvas's graphic be clipped by a rectangle mask of an outer canvas: when it starts,
// it clips its own graphic to the mask's rectangle minus the mask's padding. It applies once.
#include "engine/core/Core.h"
#include "engine/ui/RectMask2D.h"

class NestedCanvasRectMask : public engine::Behaviour {
public:
    engine::Ref<engine::RectMask2D> parentRectMask;

    const char* typeName() const override { return "NestedCanvasRectMask"; }

protected:
    void start() override;
};
