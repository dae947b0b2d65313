#pragma once
// An on-screen stick. The component sits on its drag area (the rectangle that takes the finger);
// `background` is the stick's base and `handle` its knob. Pressing and dragging gives a direction
// of length up to 1: the finger's offset from the base's centre over the base's radius. Lengths
// below the dead zone give zero. A floating stick moves its base to where the finger went down
// (inside the drag area) and shows it only while held. Releasing returns the direction to zero.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Joystick : public UIBehaviour, public PointerDownHandler, public DragHandler, public PointerUpHandler {
public:
    enum class AxisOptions { Both, Horizontal, Vertical };

    Vector2 direction() const;
    float horizontal() const { return direction().x; }
    float vertical() const { return direction().y; }

    float deadZone() const { return deadZone_; }
    // Clamped to 0..1.
    void setDeadZone(float d) { deadZone_ = Mathf::clamp01(d); }
    // How far the knob travels, in base radii.
    float handleRange() const { return handleRange_; }
    void setHandleRange(float r) { handleRange_ = r < 0 ? 0 : r; }
    AxisOptions axisOptions() const { return axes_; }
    void setAxisOptions(AxisOptions a) { axes_ = a; }
    bool floating() const { return floating_; }
    void setFloating(bool on);

    RectTransform* background() const { return background_.get(); }
    void setBackground(RectTransform* r);
    RectTransform* handle() const { return handle_.get(); }
    void setHandle(RectTransform* r) { handle_ = r; }

    void onPointerDown(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onPointerUp(PointerEventData& e) override;
    const char* typeName() const override { return "Joystick"; }

protected:
    void onDisable() override;

private:
    void release();
    Vector2 input_;
    float deadZone_ = 0;
    float handleRange_ = 1;
    AxisOptions axes_ = AxisOptions::Both;
    bool floating_ = false;
    Ref<RectTransform> background_, handle_;
};

}  // namespace engine
