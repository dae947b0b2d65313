#pragma once
// A control that runs its click actions when tapped while interactable.
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
public:
    // The click actions (add, remove by token).
    Signal<>& onClick() { return onClick_; }
    // Runs the click actions when the button is active and interactable.
    void press();
    void onPointerClick(PointerEventData& e) override;
    const char* typeName() const override { return "Button"; }

private:
    Signal<> onClick_;
};

}  // namespace engine

// The switch beside the button has its own header; it stays reachable through this one.
#include "engine/ui/Toggle.h"
