#pragma once
// Reading an element's layout sizes: what its layout sources report, the highest priority first.
namespace engine {

class RectTransform;

// The sizes of an element as its layout sources report them together.
class LayoutUtility {
public:
    static float minSize(const RectTransform* rt, int axis);
    static float preferredSize(const RectTransform* rt, int axis);
    static float flexibleSize(const RectTransform* rt, int axis);
    // True when an enabled LayoutElement takes the element out of layout.
    static bool ignoresLayout(const RectTransform* rt);
};

}  // namespace engine
