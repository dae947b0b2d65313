#pragma once
// One panel of the intro story: a picture and a text that types itself in. The next button appears
// once the whole text shows; a tap on the panel shows it all at once.
#include "engine/core/Core.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TypewriterText.h"

class UiStory : public engine::Behaviour {
public:
    static constexpr float SHOW_SECONDS = 0.5f;
    static constexpr float HIDE_SECONDS = 0.3f;

    engine::Ref<engine::Transform> anchorPoint;
    engine::Ref<engine::Transform> image;
    engine::Ref<engine::TypewriterText> text;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::GameObject> buttonNext;

    void show();
    void hide();
    void onFadedInEntireText();
    void skipTextAnimation();

    const char* typeName() const override { return "UiStory"; }

protected:
    void awake() override;
};
