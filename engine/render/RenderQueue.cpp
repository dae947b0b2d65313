#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct Entry {
    RenderQueue::Handle handle;
    RenderStage stage;
    int order;
    RenderQueue::DrawFn draw;
};

std::vector<Entry>& entries() {
    static std::vector<Entry> v;
    return v;
}
RenderQueue::Handle g_next = 0;
bool g_hooked = false;  // the shutdown hook of this boot is registered

// Canvases are freed without callbacks at shutdown: their draw functions must go with them.
void hookShutdown() {
    if (g_hooked) return;
    g_hooked = true;
    Engine::onShutdown([] {
        entries().clear();
        g_hooked = false;
    });
}

bool before(const Entry& a, const Entry& b) {
    if (a.stage != b.stage) return a.stage < b.stage;
    if (a.order != b.order) return a.order < b.order;
    return a.handle < b.handle;  // registration order
}

}  // namespace

RenderQueue::Handle RenderQueue::add(RenderStage stage, int order, DrawFn draw) {
    hookShutdown();
    auto& v = entries();
    Entry e{++g_next, stage, order, std::move(draw)};
    v.insert(std::upper_bound(v.begin(), v.end(), e, before), std::move(e));
    return g_next;
}

void RenderQueue::setOrder(Handle h, int order) {
    auto& v = entries();
    for (auto& e : v)
        if (e.handle == h) e.order = order;
    std::stable_sort(v.begin(), v.end(), before);
}

void RenderQueue::remove(Handle h) {
    std::erase_if(entries(), [h](const Entry& e) { return e.handle == h; });
}

void RenderQueue::drawStage(RenderStage stage, Painter& painter) {
    // A draw function may add or remove entries: walk a copy of the handles.
    std::vector<Handle> order;
    for (const auto& e : entries())
        if (e.stage == stage) order.push_back(e.handle);
    for (Handle h : order) {
        auto& v = entries();
        auto it = std::find_if(v.begin(), v.end(), [h](const Entry& e) { return e.handle == h; });
        if (it == v.end() || !it->draw) continue;
        const DrawFn fn = it->draw;
        try {
            fn(painter);
        } catch (const std::exception& ex) {
            Log::exception("render queue", ex.what());
        }
    }
}

void RenderQueue::clear() { entries().clear(); }

}  // namespace engine
