/*
 * Holds fixed layout sizes, a priority and an ignore flag, and hands them to the layout code
 * through the LayoutElementSource getters. The setters only store: nothing here asks for a
 * rebuild, so a new value counts when the sizes are next read.
 */
#pragma once
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElementSource.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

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
    // Below 0 means no opinion, so a new component changes nothing until a setter is called. 0 is
    // a real value: it asks for a size of zero.
    float minWidth_ = -1, preferredWidth_ = -1, flexibleWidth_ = -1;
    float minHeight_ = -1, preferredHeight_ = -1, flexibleHeight_ = -1;
    // One above the default of LayoutElementSource, so a size set here wins over sources that keep
    // priority 0.
    int priority_ = 1;
    bool ignoreLayout_ = false;
};

}  // namespace engine
