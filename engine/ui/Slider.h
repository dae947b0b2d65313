#pragma once
// A value between a minimum and a maximum, shown by a fill rectangle (stretched from one end to the
// value) and a handle (placed at the value). Pressing or dragging on it sets the value from the
// pointer's position along its direction; the drag follows at once (no drag threshold).
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Image;

class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setMinValue(float v);
    void setMaxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void setWholeNumbers(bool on);
    Direction direction() const { return direction_; }
    void setDirection(Direction d);

    float value() const { return value_; }
    // Clamped to the range (rounded with whole numbers); the listeners hear a change.
    void setValue(float v) { set(v, true); }
    void setValueWithoutNotify(float v) { set(v, false); }
    float normalizedValue() const;
    void setNormalizedValue(float n);
    Signal<float>& onValueChanged() { return onValueChanged_; }

    RectTransform* fillRect() const { return fill_.get(); }
    void setFillRect(RectTransform* r);
    RectTransform* handleRect() const { return handle_.get(); }
    void setHandleRect(RectTransform* r);

    void onPointerDown(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onInitializePotentialDrag(PointerEventData& e) override;
    const char* typeName() const override { return "Slider"; }

protected:
    void onEnable() override;

private:
    void set(float v, bool notify);
    float clampValue(float v) const;
    void updateVisuals();
    void updateDrag(const PointerEventData& e, const Camera* camera);
    int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fill_, handle_;
    Vector2 offset_;
    Signal<float> onValueChanged_;
};

}  // namespace engine
