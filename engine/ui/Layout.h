#pragma once
// Automatic layout. Elements report their sizes (minimum, preferred, flexible share of extra
// space; -1 means "no opinion"), controllers (layout groups and content size fitters) set sizes
// and positions from them. A rebuild runs in two passes, widths first and then heights (a text's
// height depends on its width): sizes are gathered from the children up, then set from the parents
// down. Every active layout tree (from the top of each unbroken chain of layout groups) is rebuilt
// once a frame, after the late update and before drawing; forceRebuildLayoutImmediate does one
// rectangle's at once.
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Something that reports layout sizes (an Image, a Text, a layout group, a LayoutElement).
class LayoutElementSource {
public:
    virtual ~LayoutElementSource() = default;
    virtual void calculateLayoutInputHorizontal() {}
    virtual void calculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    // The source with the highest priority that has an opinion wins.
    virtual int layoutPriority() const { return 0; }
    virtual bool ignoreLayout() const { return false; }
};

// Something that sets sizes and positions (a layout group: its children; a fitter: itself).
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void setLayoutHorizontal() = 0;
    virtual void setLayoutVertical() = 0;
    // Controllers of their own rectangle run before the other controllers of the same object.
    virtual bool controlsSelf() const { return false; }
    // A layout group: its parent's layout tree continues through it.
    virtual bool isLayoutGroup() const { return false; }
};

// Engine-internal: how layout components join their object's cache and the frame's rebuild.
namespace layout_detail {
void addElement(RectTransform* rt, Behaviour* owner, LayoutElementSource* e);
void removeElement(RectTransform* rt, LayoutElementSource* e);
void addController(RectTransform* rt, Behaviour* owner, LayoutController* c);
void removeController(RectTransform* rt, LayoutController* c);
}  // namespace layout_detail

}  // namespace engine

// The layout element, the size queries and the rebuilder have headers of their own; they stay
// reachable through this one.
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
