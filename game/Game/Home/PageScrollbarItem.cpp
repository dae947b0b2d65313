/*
 * Sizes and slides one button of the page bar and decides what a tap on it does. init must come
 * first, as it finds the rect that the width and slide calls work on. When the page changes, the
 * focused button needs focus and the others unfocus and move, because unfocus restores only the
 * width and not the place.
 */
#include "Game/Home/PageScrollbarItem.h"

#include "engine/tween/Tween.h"

void PageScrollbarItem::init(int32_t index, std::function<bool(int32_t)> unlockedChecker,
                             std::function<void(int32_t)> guideWhileLocked) {
    pageIndex = index;
    pageUnlockedChecker = std::move(unlockedChecker);
    callbackGuideWhileLocked = std::move(guideWhileLocked);
    rectTransform = engine::RectTransform::cast(transform());
    if (engine::GameObject* mark = iconLocked.get()) mark->setActive(!isUnlocked());
}

void PageScrollbarItem::AddButtonClick(std::function<void(int32_t)> onClick) {
    engine::Button* button = buttonClick.get();
    if (!button) return;
    engine::Ref<PageScrollbarItem> self(this);
    button->onClick().add([self, onClick] {
        if (!self) return;
        // Asked again on each tap, so a page unlocked since init opens at once.
        if (!self->isUnlocked()) {
            if (self->callbackGuideWhileLocked) self->callbackGuideWhileLocked(self->pageIndex);
            return;
        }
        if (onClick) onClick(self->pageIndex);
    });
}

void PageScrollbarItem::setWidth(float w) {
    if (engine::RectTransform* rt = rectTransform.get()) rt->setSizeDelta({w, rt->sizeDelta().y});
}

void PageScrollbarItem::slideTo(float x) {
    engine::RectTransform* rt = rectTransform.get();
    if (!rt) return;
    engine::Ref<engine::RectTransform> target(rt);
    // The tween may run on while the button is destroyed, so both ends test the reference.
    engine::Tween::to<float>([target] { return target ? target->anchoredPosition().x : 0.f; },
                             [target](float v) {
                                 if (target) target->setAnchoredPositionX(v);
                             },
                             x, MOVE_DURATION)
        .setTarget(rt)
        .setLink(gameObject());
}

void PageScrollbarItem::focus() {
    const float w = width();
    setWidth(2.f * w);
    // The centre of a button two slots wide: with slots of 180, page 2 goes to 3 * 180 - 540 = 0.
    slideTo(static_cast<float>(pageIndex + 1) * w - BAR_HALF_WIDTH);
    if (engine::Animator* a = animator.get()) a->setBool(ACTIVE_TRIGGER, true);
    if (engine::GameObject* effect = fx.get()) effect->setActive(true);
}

void PageScrollbarItem::unfocus() {
    setWidth(width());
    if (engine::Animator* a = animator.get()) a->setBool(ACTIVE_TRIGGER, false);
    if (engine::GameObject* effect = fx.get()) effect->setActive(false);
}

void PageScrollbarItem::move(int32_t currentPage) {
    const float w = width();
    // Buttons after the focused one shift by its extra slot. With slots of 180 and page 2 focused,
    // page 1 goes to 1.5 * 180 - 540 = -270 and page 3 to 4.5 * 180 - 540 = 270.
    const float slots = currentPage < pageIndex ? static_cast<float>(pageIndex) + 1.5f : static_cast<float>(pageIndex) + 0.5f;
    slideTo(slots * w - BAR_HALF_WIDTH);
}
