/*
 * One small interface per event, so that EventSystem can find receivers by dynamic_cast. The
 * pointer events share one PointerEventData, passed by reference: what a handler changes in it,
 * later steps of the press see.
 */
#pragma once
// The pointer and selection events a component can receive from the event system.
#include "engine/ui/PointerEventData.h"

namespace engine {

// Handler interfaces: a component implements those it wants.
struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData& e) = 0;
};
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData& e) = 0;
};
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData& e) = 0;
};
struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(PointerEventData& e) = 0;
};
struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(PointerEventData& e) = 0;
};
// Sent at the press, before any movement; clearing useDragThreshold here lets the next move begin
// the drag.
struct InitializePotentialDragHandler {
    virtual ~InitializePotentialDragHandler() = default;
    virtual void onInitializePotentialDrag(PointerEventData& e) = 0;
};
// The receiving object is looked up by DragHandler, so this interface needs a DragHandler on the
// same object to be called. EndDragHandler does too.
struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(PointerEventData& e) = 0;
};
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void onDrag(PointerEventData& e) = 0;
};
struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(PointerEventData& e) = 0;
};
struct SelectHandler {
    virtual ~SelectHandler() = default;
    virtual void onSelect() = 0;
};
struct DeselectHandler {
    virtual ~DeselectHandler() = default;
    virtual void onDeselect() = 0;
};

}  // namespace engine
