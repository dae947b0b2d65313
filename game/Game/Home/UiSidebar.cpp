/*
 * Slides a button column between y 0 (open) and a y equal to its own height (collapsed). The
 * height is measured once in start, so it must be known before the first collapse. The click
 * handlers flip isCollapsed before the tween runs, so the flag tells where the column is heading,
 * not where it is.
 */
#include "Game/Home/UiSidebar.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Layout.h"

void UiSidebar::start() {
    engine::RectTransform* rt = layoutButton.get();
    if (!rt) return;
    // The layout has to run before the rect is read, or the height may predate the placing of the
    // buttons.
    engine::LayoutRebuilder::forceRebuildLayoutImmediate(rt);
    collapsedHeight = rt->rect().height;
}

void UiSidebar::slideTo(float y, engine::Ease ease) {
    engine::RectTransform* rt = layoutButton.get();
    if (!rt) return;
    // Both lambdas hold a Ref, so once the column is gone they read 0 and write nothing.
    engine::Ref<engine::RectTransform> target(rt);
    engine::Tween::to<float>([target] { return target ? target->anchoredPosition().y : 0.f; },
                             [target](float v) {
                                 if (target) target->setAnchoredPositionY(v);
                             },
                             y, MOVE_SECONDS)
        .setEase(ease)
        .setTarget(rt)
        .setLink(gameObject());
}

void UiSidebar::onClickButtonSidebar() {
    if (isCollapsed) {
        isCollapsed = false;
        slideTo(0.f, engine::Ease::OutBack);
    } else {
        isCollapsed = true;
        slideTo(collapsedHeight, engine::Ease::InBack);
    }
}

void UiSidebar::onClickButtonCollapse() {
    if (isCollapsed) return;
    isCollapsed = true;
    slideTo(collapsedHeight, engine::Ease::InBack);
}
