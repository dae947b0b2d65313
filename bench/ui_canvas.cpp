// A canvas of 2,000 UI elements: a scrolling list of 400 rows (a background, an icon, a label and a
// button each) under a vertical layout group with a content size fitter. Measured: one full layout
// rebuild plus the raycast of one pointer event (the goal is under 0.5 ms), and each alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr int kRows = 400;  // 1 + 4 elements each: 2,000 elements in rows, plus the list itself

void bootEngine() {
    EngineConfig cfg;
    cfg.dataDir = std::filesystem::temp_directory_path() / "vessim-bench-ui";
    cfg.seed = 1;
    Engine::boot(cfg);
}

// On a RectTransform, size delta adds to the span between the anchors, so the size passed here is
// the real size only while both anchors sit at one point.
GameObject* child(GameObject* parent, const char* name, Vector2 size) {
    GameObject* go = createUiObject(name, parent);
    RectTransform::of(go)->setSizeDelta(size);
    return go;
}

// Needs a booted engine, and leaves the list laid out. The heights add up to 400 rows of 120, 399
// gaps of 8 and 20 of padding, 51,212 units in a view 1,800 high, so most rows lie outside the
// mask.
void buildCanvas() {
    GameObject* canvasGo = createUiObject("Canvas");
    canvasGo->addComponent<Canvas>();
    GameObject* view = child(canvasGo, "View", {1000, 1800});
    view->addComponent<Image>();
    view->addComponent<RectMask2D>();
    auto* scroll = view->addComponent<ScrollRect>();
    GameObject* content = child(view, "Content", {0, 0});
    auto* crt = RectTransform::of(content);
    // Content is stretched along the view's top edge with its pivot there, so it grows downwards
    // when the fitter sets its height. Its zero size delta then means the full width of the view.
    crt->setAnchors({0, 1}, {1, 1});
    crt->setPivot({0.5f, 1});
    scroll->setContent(crt);
    scroll->setHorizontal(false);
    auto* group = content->addComponent<VerticalLayoutGroup>();
    group->setSpacing(8);
    group->setPadding({10, 10, 10, 10});
    // Without this the group could share spare height among the rows, and they would no longer
    // keep the 120 their LayoutElement asks for.
    group->setChildForceExpandHeight(false);
    content->addComponent<ContentSizeFitter>()->setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < kRows; ++i) {
        GameObject* row = child(content, "Row", {0, 120});
        row->addComponent<Image>()->setColor(Color::rgb(40, 44, 60));
        row->addComponent<LayoutElement>()->setPreferredHeight(120);
        GameObject* icon = child(row, "Icon", {96, 96});
        RectTransform::of(icon)->setAnchors({0, 0.5f}, {0, 0.5f});
        RectTransform::of(icon)->setAnchoredPosition({60, 0});
        // Icons and labels are left out of the raycast, so a hit in a row falls on its button or
        // its background.
        icon->addComponent<Image>()->setRaycastTarget(false);
        GameObject* label = child(row, "Label", {500, 80});
        auto* text = label->addComponent<Text>();
        text->setText("Stage " + std::to_string(i + 1) + " <color=#FFD040>reward</color>");
        text->setRaycastTarget(false);
        GameObject* button = child(row, "Button", {200, 90});
        RectTransform::of(button)->setAnchors({1, 0.5f}, {1, 0.5f});
        RectTransform::of(button)->setAnchoredPosition({-120, 0});
        button->addComponent<Image>();
        button->addComponent<Button>();
    }
    // One frame runs before any timing, so that the first layout is not charged to the first
    // measured iteration.
    Engine::tick();
}

void BM_UiLayoutAndRaycast(benchmark::State& state) {
    bootEngine();
    buildCanvas();
    const Vector2 point{540 + 380, 960 + 300};
    for (auto _ : state) {
        LayoutRebuilder::rebuildAll();
        // The raycast's result is not used otherwise; DoNotOptimize keeps the compiler from
        // dropping the work.
        benchmark::DoNotOptimize(EventSystem::raycast(point));
    }
    Engine::shutdown();
}
BENCHMARK(BM_UiLayoutAndRaycast)->Unit(benchmark::kMicrosecond);

void BM_UiLayout(benchmark::State& state) {
    bootEngine();
    buildCanvas();
    for (auto _ : state) LayoutRebuilder::rebuildAll();
    Engine::shutdown();
}
BENCHMARK(BM_UiLayout)->Unit(benchmark::kMicrosecond);

void BM_UiRaycast(benchmark::State& state) {
    // Nothing moves during the loop, so each raycast meets the layout left by the tick in
    // buildCanvas.
    bootEngine();
    buildCanvas();
    const Vector2 point{540 + 380, 960 + 300};
    for (auto _ : state) benchmark::DoNotOptimize(EventSystem::raycast(point));
    Engine::shutdown();
}
BENCHMARK(BM_UiRaycast)->Unit(benchmark::kMicrosecond);

// A whole headless frame with a press and release over the list (layout, events, scroll view).
void BM_UiFrameWithTap(benchmark::State& state) {
    bootEngine();
    buildCanvas();
    // Iterations alternate between a press frame and a release frame, starting with a press. The
    // reported time is therefore the mean of the two kinds, and one whole tap takes two
    // iterations.
    bool down = false;
    for (auto _ : state) {
        if (down) Input::feedPointerUp({540 + 380, 960 + 300});
        else Input::feedPointerDown({540 + 380, 960 + 300});
        down = !down;
        Engine::tick();
    }
    Engine::shutdown();
}
BENCHMARK(BM_UiFrameWithTap)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
