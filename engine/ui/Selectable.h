#pragma once
// The base of the controls the player uses (Button, Toggle, Slider). A selectable is Normal,
// Highlighted (the pointer over it, not pressing it), Pressed (held down), Selected (the last one
// pressed, until something else is pressed) or Disabled (not interactable itself, or a canvas group
// above it says so). With the colour-tint transition its target graphic cross-fades to the state's colour
// of the colour block (times the multiplier) over the fade duration, in unscaled time.
//
// Subclasses extend two hooks: doStateTransition (state, instant), run on every change of state,
// and instantClearState, run when the control is switched off.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
    static ColorBlock defaultColorBlock() { return {}; }
    bool operator==(const ColorBlock&) const = default;
};

enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

class Selectable : public UIBehaviour,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler,
                   public DeselectHandler {
public:
    enum class Transition { None, ColorTint };

    ~Selectable() override;

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // Its own flag and the canvas groups above it.
    bool isInteractable() const;

    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void setTargetGraphic(Graphic* g) { targetGraphic_ = g; }
    Transition transition() const { return transition_; }
    void setTransition(Transition t) { transition_ = t; }
    const ColorBlock& colors() const { return colors_; }
    void setColors(const ColorBlock& c);

    SelectionState currentSelectionState() const;
    void select();

    void onPointerDown(PointerEventData& e) override;
    void onPointerUp(PointerEventData& e) override;
    void onPointerEnter(PointerEventData& e) override;
    void onPointerExit(PointerEventData& e) override;
    void onSelect() override;
    void onDeselect() override;

    // Transitions when the state changed since the last look (a canvas group turned
    // non-interactable, say); the UI system calls it once a frame.
    void refreshState();

    const char* typeName() const override { return "Selectable"; }

protected:
    void onAttached() override;
    void internalAwake() override;
    void onEnable() override;
    void onDisable() override;
    virtual void doStateTransition(SelectionState state, bool instant);
    virtual void instantClearState();
    void evaluateAndTransition(bool instant = false);

    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;

private:
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SelectionState lastState_ = SelectionState::Normal;
    bool stateKnown_ = false;
};

}  // namespace engine
