// The render phase of the engine: installs a backend for one boot and draws every frame.
#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"

namespace engine::render {
namespace {

// Shared by install(), uninstall() and renderFrame(). `system` is the engine's registration of
// renderFrame, where 0 means that none is registered.
struct State {
    std::unique_ptr<RenderBackend> backend;
    Engine::SystemId system = 0;
    bool hooked = false;  // the shutdown hook of this boot is registered
};

State& state() {
    static State s;
    return s;
}

const Color kNoCameraBackground = Color::rgb(30, 34, 46);

struct SortKey {
    int queue, layer, order;
    float z;
    uint64_t creation;
    const Renderer* r;
};

// Earlier keys win outright: order 0 at z 1 is drawn before order 5 at z 10, and z decides only
// between equal orders, where z 10 goes before z 1 and ends up underneath. Creation order settles
// full ties, which std::sort alone would leave in any order.
bool drawnBefore(const SortKey& a, const SortKey& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;  // farther first
    return a.creation < b.creation;
}

// Draws one camera's view in two passes: collect and sort the keys, then draw. The walk over the
// enabled list is over before the first draw(), so a renderer that is enabled or disabled while
// drawing cannot upset it. `keys` is the caller's scratch buffer, emptied here but keeping its
// capacity. An exception costs only the renderer that threw; the rest are still drawn.
void drawWorld(Painter& painter, const Camera& cam, std::vector<SortKey>& keys) {
    keys.clear();
    const uint32_t mask = cam.cullingMask();
    for (const Renderer* r : Renderer::enabledRenderers()) {
        const GameObject* go = r->gameObject();
        if (!go || !go->activeInHierarchy() || r->isDestroying()) continue;
        const int layer = go->layer();
        // The mask has 32 bits, so the range test keeps the shift defined. With mask 0b101, layer
        // 1 is skipped and layer 2 drawn; a layer outside 0 to 31 is not filtered at all.
        if (layer >= 0 && layer < 32 && !(mask & (1u << layer))) continue;
        keys.push_back({r->activeMaterial().renderQueue, r->sortingLayerIndex(), r->sortingOrder(),
                        r->transform()->position().z, go->creationOrder(), r});
    }
    std::sort(keys.begin(), keys.end(), drawnBefore);
    for (const SortKey& k : keys) {
        try {
            k.r->draw(painter, cam);
        } catch (const std::exception& e) {
            Log::exception(std::string(k.r->typeName()) + " on '" + k.r->gameObject()->name() + "'", e.what());
        }
    }
}

// The frame is cleared once, with the first camera's colour; further cameras draw over what is
// already there. With no camera the frame still runs on the fallback colour, so canvases show
// without a world.
void renderFrame() {
    RenderBackend* b = state().backend.get();
    if (!b) return;
    const std::vector<Camera*> cams = Camera::allCameras();
    b->beginFrame(cams.empty() ? kNoCameraBackground : cams.front()->backgroundColor());
    Painter& p = b->painter();
    static std::vector<SortKey> keys;
    for (const Camera* cam : cams) drawWorld(p, *cam, keys);
    RenderQueue::drawStage(RenderStage::World, p);
    RenderQueue::drawStage(RenderStage::SceneCanvas, p);
    RenderQueue::drawStage(RenderStage::GlobalCanvas, p);
    b->endFrame();
}

}  // namespace

std::unique_ptr<RenderBackend> createNull(int width, int height) {
    return std::make_unique<NullBackend>(Vector2{static_cast<float>(std::max(1, width)),
                                                 static_cast<float>(std::max(1, height))});
}

void install(std::unique_ptr<RenderBackend> backend) {
    State& s = state();
    if (!Engine::isBooted()) {
        std::fprintf(stderr, "vessim: a renderer can only be installed on a booted engine\n");
        return;
    }
    // Without this a second install() would leave renderFrame registered twice and draw each frame
    // twice.
    if (s.system) Engine::removeSystem(s.system);
    s.backend = std::move(backend);
    if (s.backend) {
        const Vector2 out = s.backend->outputSize();
        Screen::setSize(static_cast<int32_t>(out.x), static_cast<int32_t>(out.y));
        if (auto* null = dynamic_cast<NullBackend*>(s.backend.get())) null->followScreen();
    }
    s.system = Engine::addSystem(Phase::Render, renderFrame);
    if (!s.hooked) {
        s.hooked = true;
        // The engine forgets its systems at shutdown; the backend (a window) goes with them.
        Engine::onShutdown([] {
            State& st = state();
            st.backend.reset();
            st.system = 0;
            st.hooked = false;
            RenderQueue::clear();
        });
    }
}

// `hooked` stays set: the shutdown hook is still registered for this boot, and a later install()
// must not add another.
void uninstall() {
    State& s = state();
    if (s.system) Engine::removeSystem(s.system);
    s.system = 0;
    s.backend.reset();
}

RenderBackend* installed() { return state().backend.get(); }

Vector2 screenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

bool saveScreenshot(const std::filesystem::path& file) {
    RenderBackend* b = installed();
    if (!b) {
        std::fprintf(stderr, "vessim: no renderer installed: cannot save %s\n", file.string().c_str());
        return false;
    }
    return b->saveScreenshot(file);
}

// At least one tick runs even for `frames` of 0 or less, because the offscreen backend refuses to
// save before a frame is finished. The backend stays installed afterwards.
int runScreenshot(const std::filesystem::path& file, int frames, int width, int height) {
    auto backend = createOffscreen(width, height);
    if (!backend) return 1;
    install(std::move(backend));
    for (int i = 0; i < std::max(1, frames); ++i) Engine::tick();
    return saveScreenshot(file) ? 0 : 1;
}

}  // namespace engine::render
