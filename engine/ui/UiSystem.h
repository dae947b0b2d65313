#pragma once
// Engine-internal: the lists of UI components the frame works through, and the frame steps.
//   input phase:      canvases placed, pointer events routed (EventSystem::processFrame)
//   late update:      selectable states, colour fades, layout rebuild, scroll views
//   render:           scene canvases, then the persistent ones (one draw step per stage)
// The steps are added to the engine on first use in each boot.
#include <algorithm>
#include <vector>

namespace engine {

class Canvas;
class Graphic;
class Selectable;
class ScrollRect;

namespace ui_detail {

// Raw pointers added when a component is attached and removed by its destructor; iteration
// tolerates removal (the slot reads null until the next compaction).
template <class T>
class Registry {
public:
    void add(T* p) {
        if (std::find(items_.begin(), items_.end(), p) == items_.end()) items_.push_back(p);
    }
    void remove(T* p) {
        for (auto& i : items_)
            if (i == p) i = nullptr;
        if (depth_ == 0) compact();
    }
    template <class F>
    void forEach(F&& f) {
        ++depth_;
        for (size_t i = 0; i < items_.size(); ++i)
            if (T* p = items_[i]) f(p);
        if (--depth_ == 0) compact();
    }
    size_t size() const { return items_.size(); }

private:
    void compact() { std::erase(items_, nullptr); }
    std::vector<T*> items_;
    int depth_ = 0;
};

Registry<Canvas>& canvases();
Registry<Graphic>& fadingGraphics();
Registry<Selectable>& selectables();
Registry<ScrollRect>& scrollRects();

void ensureSystems();

}  // namespace ui_detail
}  // namespace engine
