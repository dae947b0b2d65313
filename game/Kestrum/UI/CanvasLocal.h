#pragma once
// The canvas of one scene. Its raycast blocker (a full-screen object on this canvas) keeps touches
// away from the scene while a window of the global canvas is open; the global canvas switches it.
// The most recently enabled local canvas is InstanceStack<CanvasLocal>::instance().
#include "Kestrum/UI/InstanceStack.h"
#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"

class CanvasLocal : public InstanceStack<CanvasLocal> {
public:
    // ---- Set by the template ----
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::GameObject> raycastBlocker;  // none: the scene has nothing to block

    // The transform of the current local canvas's canvas; none when the scene has none.
    static engine::Transform* instanceTransform();

    // Shows (in front of the scene's interface) or hides the blocker.
    void setRaycastBlockerEnabled(bool isEnabled);

    void awake() override;
    const char* typeName() const override { return "CanvasLocal"; }
};
