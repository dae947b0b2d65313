#pragma once
// One step of a tutorial overlay (an arrow, a hand, a caption): shown after its own delay by the
// director, faded by its canvas group, optionally with a skip button; `pauseSerie` stops the series
// after this item until something asks for the next one.
#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

class TutorialItem : public engine::Behaviour {
public:
    float delay = 0;  // seconds before the item shows
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> buttonSkip;  // none: no skip on this item
    bool pauseSerie = false;

    // The template defaults: the own canvas group and the first button among the children.
    void reset();

    const char* typeName() const override { return "TutorialItem"; }
};
