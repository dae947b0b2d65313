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

// The sizes of an element as its layout sources report them together.
class LayoutUtility {
public:
    static float minSize(const RectTransform* rt, int axis);
    static float preferredSize(const RectTransform* rt, int axis);
    static float flexibleSize(const RectTransform* rt, int axis);
    // True when an enabled LayoutElement takes the element out of layout.
    static bool ignoresLayout(const RectTransform* rt);
};

class LayoutRebuilder {
public:
    // Rebuilds the layout below `rt` (and `rt`'s own fitters) now, with `rt` as the root.
    static void forceRebuildLayoutImmediate(RectTransform* rt);
    // Rebuilds every active layout tree; the UI system runs it once a frame.
    static void rebuildAll();
};

// Engine-internal: how layout components join their object's cache and the frame's rebuild.
namespace layout_detail {
void addElement(RectTransform* rt, Behaviour* owner, LayoutElementSource* e);
void removeElement(RectTransform* rt, LayoutElementSource* e);
void addController(RectTransform* rt, Behaviour* owner, LayoutController* c);
void removeController(RectTransform* rt, LayoutController* c);
}  // namespace layout_detail

}  // namespace engine

// The layout element has its own header; it stays reachable through this one.
#include "engine/ui/LayoutElement.h"
