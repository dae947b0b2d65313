#pragma once
// Routes the pointer to the UI (and below it, to the world).
//
// Each pointer event goes to the top-most raycast target under the pointer: canvases in canvas
// order, inside a canvas the last drawn graphic first; graphics whose raycast-target flag is off,
// whose canvas groups do not block raycasts, or that a RectMask2D clips away are passed over.
// When no UI element is hit, the world raycaster (filled by the physics module: 2D colliders seen
// through the scene camera) may name a world object.
//
// From the object hit, each event bubbles up the hierarchy to the nearest object that has an
// enabled handler for it; every enabled handler component on that object receives it (disabled ones
// are skipped). So a button whose label is a raycast target still clicks.
//
// A press sends pointer-down (and selects the selectable pressed); moving the pointer more than
// the drag threshold from where it was pressed begins a drag on the nearest drag handler, which
// then gets drag and end-drag; a press whose drag went to another object gets its pointer-up at
// once and no click. Releasing sends pointer-up to the pressed object and a click when the
// release is over the object that would have been clicked at the press and no drag happened.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem {
public:
    // Screen pixels the pointer must move from its press before a drag begins (10 by default).
    static float dragThreshold();
    static void setDragThreshold(float pixels);

    // The seam for pointer events on world objects: given a screen point, the world object under
    // it or none. By default: a 2D collider seen through the main camera. It is asked only when no
    // UI element is hit. Kept for the life of the process; none restores the default.
    using WorldRaycaster = std::function<GameObject*(Vector2 screenPosition, Vector3* worldPoint)>;
    static void setWorldRaycaster(WorldRaycaster raycaster);

    // The top-most UI target under a screen point (or the world object below), as a press would see it.
    static RaycastResult raycast(Vector2 screenPosition);
    // Every UI target under a screen point, top-most first.
    static std::vector<RaycastResult> raycastAll(Vector2 screenPosition);

    // The selected object (the last selectable pressed), none when nothing is.
    static GameObject* currentSelectedGameObject();
    static void setSelectedGameObject(GameObject* go);

    // The press in progress, if any (none between presses).
    static const PointerEventData* currentPointer();
    static bool isPointerOverGameObject();

    // Sends one event up from `target` to the nearest object with an enabled handler; returns the
    // object that handled it (none when no object did).
    template <class Handler>
    static GameObject* executeHierarchy(GameObject* target, const std::function<void(Handler&)>& call);
    // The nearest object at or above `go` with an enabled handler of that kind.
    template <class Handler>
    static GameObject* getEventHandler(GameObject* go);
    // Sends one event to every enabled handler on exactly `go`; false when it has none.
    template <class Handler>
    static bool execute(GameObject* go, const std::function<void(Handler&)>& call);

    // Routes this frame's pointer events; the UI system calls it in the input phase.
    static void processFrame();
};

// ---- template implementations ----
namespace event_detail {
bool isEnabledHandler(Component* c);
void guardedCall(Component* c, const char* what, const std::function<void()>& fn);
}  // namespace event_detail

template <class Handler>
GameObject* EventSystem::getEventHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->parent()) {
        if (g->isDestroying()) continue;
        for (const auto& c : g->components())
            if (dynamic_cast<Handler*>(c.get()) && event_detail::isEnabledHandler(c.get())) return g;
    }
    return nullptr;
}

template <class Handler>
bool EventSystem::execute(GameObject* go, const std::function<void(Handler&)>& call) {
    if (!go) return false;
    // Handlers are gathered first: one that switches another off during this event does not
    // keep it from this event.
    std::vector<Ref<Component>> targets;
    for (const auto& c : go->components())
        if (dynamic_cast<Handler*>(c.get()) && event_detail::isEnabledHandler(c.get())) targets.emplace_back(c.get());
    for (auto& r : targets) {
        Component* c = r.get();
        if (!c) continue;
        auto* h = dynamic_cast<Handler*>(c);
        event_detail::guardedCall(c, "event handler", [&] { call(*h); });
    }
    return !targets.empty();
}

template <class Handler>
GameObject* EventSystem::executeHierarchy(GameObject* target, const std::function<void(Handler&)>& call) {
    GameObject* handler = getEventHandler<Handler>(target);
    if (handler) execute<Handler>(handler, call);
    return handler;
}

}  // namespace engine
