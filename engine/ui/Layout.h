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

// Overrides the sizes an element reports (any value below 0 leaves that size to the others), or
// takes the element out of its parent's layout.
class LayoutElement : public UIBehaviour, public LayoutElementSource {
public:
    ~LayoutElement() override;

    float minWidth() const override { return minWidth_; }
    float preferredWidth() const override { return preferredWidth_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int layoutPriority() const override { return priority_; }
    bool ignoreLayout() const override { return ignoreLayout_; }

    void setMinWidth(float v) { minWidth_ = v; }
    void setPreferredWidth(float v) { preferredWidth_ = v; }
    void setFlexibleWidth(float v) { flexibleWidth_ = v; }
    void setMinHeight(float v) { minHeight_ = v; }
    void setPreferredHeight(float v) { preferredHeight_ = v; }
    void setFlexibleHeight(float v) { flexibleHeight_ = v; }
    void setLayoutPriority(int p) { priority_ = p; }
    void setIgnoreLayout(bool on) { ignoreLayout_ = on; }

    const char* typeName() const override { return "LayoutElement"; }

protected:
    void onAttached() override;

private:
    float minWidth_ = -1, preferredWidth_ = -1, flexibleWidth_ = -1;
    float minHeight_ = -1, preferredHeight_ = -1, flexibleHeight_ = -1;
    int priority_ = 1;
    bool ignoreLayout_ = false;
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
