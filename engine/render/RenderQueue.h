#pragma once
// The order of one frame's drawing. The render pass draws, in this order:
//   World         the world's renderers through the main camera, by sorting layer, then order;
//                 draw functions of this stage run after them (in screen pixels, like the rest)
//   SceneCanvas   each scene canvas, by its order, then by registration
//   GlobalCanvas  the persistent global canvas(es) above everything
// A canvas registers a draw function for its stage and removes it when it goes away. Draw functions
// run only when a renderer is installed (none in headless tests unless one is installed).
#include <cstdint>
#include <functional>

#include "engine/render/Painter.h"

namespace engine {

enum class RenderStage { World = 0, SceneCanvas = 1, GlobalCanvas = 2 };

class RenderQueue {
public:
    using Handle = uint64_t;
    using DrawFn = std::function<void(Painter&)>;

    static Handle add(RenderStage stage, int order, DrawFn draw);
    static void setOrder(Handle h, int order);
    static void remove(Handle h);
    // Runs the draw functions of one stage in order on `painter` (the render pass calls this).
    static void drawStage(RenderStage stage, Painter& painter);
    static void clear();
};

}  // namespace engine
