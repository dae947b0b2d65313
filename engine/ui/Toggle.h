#pragma once
// A switch control: a tap flips it on or off.
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A switch: a tap flips `isOn`; its graphic (the check mark) is shown while on, faded in 0.1 s.
class Toggle : public Selectable, public PointerClickHandler {
public:
    enum class ToggleTransition { None, Fade };

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    Signal<bool>& onValueChanged() { return onValueChanged_; }
    Graphic* graphic() const { return graphic_.get(); }
    void setGraphic(Graphic* g);
    ToggleTransition toggleTransition() const { return toggleTransition_; }
    void setToggleTransition(ToggleTransition t) { toggleTransition_ = t; }

    void onPointerClick(PointerEventData& e) override;
    const char* typeName() const override { return "Toggle"; }

protected:
    void onEnable() override;

private:
    void set(bool on, bool notify);
    void showGraphic(bool instant);
    bool isOn_ = true;
    Ref<Graphic> graphic_;
    ToggleTransition toggleTransition_ = ToggleTransition::Fade;
    Signal<bool> onValueChanged_;
};

}  // namespace engine
