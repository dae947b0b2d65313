#pragma once
// One button of the lobby's page bar. The focused button is two slots wide; the others one slot,
// sliding aside as the focus passes them. A tap on a locked page's button asks for the guide (the
// locked-page toast) instead of switching. The lock mark is set once, at init.
#include <cstdint>
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

class PageScrollbarItem : public engine::Behaviour {
public:
    static constexpr float MOVE_DURATION = 0.3f;
    static constexpr const char* ACTIVE_TRIGGER = "Active";
    // Half the bar: the bar is 1080 wide and centred on 0.
    static constexpr float BAR_HALF_WIDTH = 540.f;

    engine::Ref<engine::Button> buttonClick;
    engine::Ref<engine::Animator> animator;     // may be absent
    engine::Ref<engine::GameObject> fx;         // may be absent
    engine::Ref<engine::GameObject> iconLocked;  // may be absent
    int32_t pageIndex = 0;
    engine::Ref<engine::RectTransform> rectTransform;
    std::function<bool(int32_t)> pageUnlockedChecker;
    std::function<void(int32_t)> callbackGuideWhileLocked;
    // The slot width (the panel's pageButtonWidth).
    std::function<float()> slotWidth;

    void init(int32_t index, std::function<bool(int32_t)> unlockedChecker, std::function<void(int32_t)> guideWhileLocked);
    void AddButtonClick(std::function<void(int32_t)> onClick);
    void focus();
    void unfocus();
    void move(int32_t currentPage);

    const char* typeName() const override { return "PageScrollbarItem"; }

private:
    float width() const { return slotWidth ? slotWidth() : 0.f; }
    void setWidth(float w);
    void slideTo(float x);
    bool isUnlocked() const { return pageUnlockedChecker && pageUnlockedChecker(pageIndex); }
};
