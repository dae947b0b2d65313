#pragma once
// Running a layout rebuild: one rectangle's tree at once, or every active tree once a frame.
namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    // Rebuilds the layout below `rt` (and `rt`'s own fitters) now, with `rt` as the root.
    static void forceRebuildLayoutImmediate(RectTransform* rt);
    // Rebuilds every active layout tree; the UI system runs it once a frame.
    static void rebuildAll();
};

}  // namespace engine
