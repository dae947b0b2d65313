#pragma once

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

}  // namespace engine
