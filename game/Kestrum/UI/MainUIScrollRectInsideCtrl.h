#pragma once
// Lets a list live inside another scroll view that scrolls the other way (a vertical list inside the
// home screen's horizontal pages): the first step of a drag decides which of the two views takes
// the whole gesture, and the component forwards the drag to it. The list's own view should keep its
// drag gate closed so that only this forwarding drives it.
#include <functional>

#include "Kestrum/UI/ScrollRectBase.h"
#include "engine/ui/EventSystem.h"

class MainUIScrollRectInsideCtrl : public engine::Behaviour,
                                   public engine::BeginDragHandler,
                                   public engine::DragHandler,
                                   public engine::EndDragHandler,
                                   public engine::PointerClickHandler {
public:
    engine::Ref<ScrollRectBase> anotherScrollRect;  // the enclosing view
    bool thisIsUpAndDown = true;                    // the own view scrolls vertically
    std::function<void()> Event_OnClick;
    engine::Ref<ScrollRectBase> ownScrollRect;
    bool isDirectionPending = true;

    // Degrees between a drag step and straight up; 0 for a step of (almost) no length.
    static float angleFromUp(engine::Vector2 delta);

    void onBeginDrag(engine::PointerEventData& e) override;
    void onDrag(engine::PointerEventData& e) override;
    void onEndDrag(engine::PointerEventData& e) override;
    void onPointerClick(engine::PointerEventData& e) override;

    const char* typeName() const override { return "MainUIScrollRectInsideCtrl"; }

protected:
    void awake() override;

private:
    ScrollRectBase* takingView() const;
};
