#pragma once
#include "engine/core/Core.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

// A column of feature buttons that slides up under its own height (collapsed) and back.
class UiSidebar : public engine::Behaviour {
public:
    static constexpr float MOVE_SECONDS = 0.3f;
    engine::Ref<engine::RectTransform> layoutButton;
    float collapsedHeight = 0;
    bool isCollapsed = false;

    void onClickButtonSidebar();
    void onClickButtonCollapse();
    const char* typeName() const override { return "UiSidebar"; }

protected:
    void start() override;

private:
    void slideTo(float y, engine::Ease ease);
};
