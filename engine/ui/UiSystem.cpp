/*
 * Hooks the UI into the engine's frame through an input step, a late step and two draw callbacks,
 * which work on the component registries defined here or on the sorted root canvases.
 * ensureSystems installs them once per boot, and its shutdown callback removes the draw entries
 * and resets the state so that the next boot can install them again.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/RenderQueue.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine::ui_detail {

void resetEventSystem();  // EventSystem.cpp

namespace {

struct SystemState {
    bool added = false;
    RenderQueue::Handle sceneDraw = 0, globalDraw = 0;
};

SystemState& S() {
    static SystemState s;
    return s;
}

void placeCanvases() {
    for (Canvas* c : Canvas::sortedRootCanvases()) c->place();
}

void inputStep() {
    // Placed first so that pointer events are routed against current canvas positions.
    placeCanvases();
    EventSystem::processFrame();
}

void lateStep() {
    selectables().forEach([](Selectable* s) { s->refreshState(); });
    const float dt = Time::deltaTime(), udt = Time::unscaledDeltaTime();
    fadingGraphics().forEach([&](Graphic* g) {
        // A fade on an inactive object is paused here, not dropped: it advances again once the
        // object is active.
        if (g->gameObject()->activeInHierarchy()) g->advanceFade(dt, udt);
    });
    // Canvases may have changed since the input step, so they are placed again before layout is
    // rebuilt; scroll views come last and see the rebuilt layout.
    placeCanvases();
    LayoutRebuilder::rebuildAll();
    scrollRects().forEach([](ScrollRect* s) { s->lateStep(); });
}

void drawStage(bool persistent, Painter& painter) {
    for (Canvas* c : Canvas::sortedRootCanvases())
        if (c->isPersistent() == persistent) c->drawCanvas(painter);
}

}  // namespace

Registry<Canvas>& canvases() {
    static Registry<Canvas> r;
    return r;
}
Registry<Graphic>& fadingGraphics() {
    static Registry<Graphic> r;
    return r;
}
Registry<Selectable>& selectables() {
    static Registry<Selectable> r;
    return r;
}
Registry<ScrollRect>& scrollRects() {
    static Registry<ScrollRect> r;
    return r;
}

void ensureSystems() {
    SystemState& s = S();
    // A call before boot leaves the flag false, so a later call can still install the steps.
    if (s.added || !Engine::isBooted()) return;
    s.added = true;
    // After the input module has taken in this frame's events.
    Engine::addSystem(Phase::Input, inputStep, 100);
    // After the tweens of this frame, before drawing.
    Engine::addSystem(Phase::LateUpdate, lateStep, 100);
    s.sceneDraw = RenderQueue::add(RenderStage::SceneCanvas, 0, [](Painter& p) { drawStage(false, p); });
    s.globalDraw = RenderQueue::add(RenderStage::GlobalCanvas, 0, [](Painter& p) { drawStage(true, p); });
    Engine::onShutdown([] {
        SystemState& st = S();
        RenderQueue::remove(st.sceneDraw);
        RenderQueue::remove(st.globalDraw);
        st = SystemState{};
        resetEventSystem();
    });
}

}  // namespace engine::ui_detail
