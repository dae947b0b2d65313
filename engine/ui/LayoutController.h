#pragma once

namespace engine {

// Something that sets sizes and positions (a layout group: its children; a fitter: itself).
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void setLayoutHorizontal() = 0;
    virtual void setLayoutVertical() = 0;
    // Controllers of their own rectangle run before the other controllers of the same object.
    virtual bool controlsSelf() const { return false; }
    // A layout group: its parent's layout tree continues through it.
    virtual bool isLayoutGroup() const { return false; }
};

}  // namespace engine
