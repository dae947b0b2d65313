/*
 * Turns the frame's pointer events into calls on handler components. processFrame() feeds them to
 * press(), move() and release(), which find the object under the pointer with raycastImpl() and
 * send events to it or to its nearest ancestor with a handler. The targets chosen at the press,
 * the hovered objects and the selection live in the single EventState behind S(), so one press is
 * followed at a time.
 */
#include "engine/ui/EventSystem.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiDraw.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

struct EventState {
    float threshold = 10;
    bool pressed = false;
    // Handlers receive this very object by reference.
    PointerEventData data;
    // Objects that were sent pointer-enter and not yet pointer-exit.
    std::vector<Ref<GameObject>> hovered;
    Ref<GameObject> selected;
};

EventState& S() {
    static EventState s;
    return s;
}

// By default the pointer reaches the 2D colliders seen through the main camera.
GameObject* colliderUnderPointer(Vector2 screen, Vector3* worldPoint) {
    const Camera* cam = Camera::main();
    if (!cam) return nullptr;
    const Vector3 world = cam->screenToWorldPoint({screen.x, screen.y, 0});
    // Written even when no collider is hit.
    if (worldPoint) *worldPoint = world;
    Collider2D* hit = Physics2D::overlapPoint({world.x, world.y});
    return hit ? hit->gameObject() : nullptr;
}

// Kept apart from EventState, so resetEventSystem() leaves a custom raycaster in place.
EventSystem::WorldRaycaster& worldRaycaster() {
    static EventSystem::WorldRaycaster r = colliderUnderPointer;
    return r;
}

struct HitContext {
    Vector2 screen;
    Vector2 world;
    Vector2 canvasPoint;  // the point in the root canvas's own space
    Canvas* canvas = nullptr;
    // Null stops the search at the first hit; otherwise every hit is added here and the walk goes
    // on.
    std::vector<RaycastResult>* all = nullptr;
    RaycastResult first;
};

// A determinant near zero means the matrix has no usable inverse, so the point could not be taken
// into local space.
bool degenerate(const Affine2D& m) { return std::fabs(m.a * m.d - m.b * m.c) < 1e-12f; }

// Children before their parent and later siblings before earlier ones: the first hit is the top-most.
bool hitNode(Transform* t, const Affine2D& parentToWorld, bool blocks, HitContext& ctx) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy() || go->isDestroying()) return false;
    const Affine2D m = parentToWorld * ui_detail::localMatrixOf(t);
    if (degenerate(m)) return false;  // scaled to nothing: nothing below can be hit
    auto* rt = RectTransform::cast(t);
    Affine2D inv;
    bool haveInv = false;
    if (rt) {
        const UiNode& n = rt->uiNode();
        // A group may silence its subtree, and one that ignores its parents may switch raycasts on
        // again below a silenced group.
        if (n.group && n.group->enabled())
            blocks = n.group->ignoreParentGroups() ? n.group->blocksRaycasts() : blocks && n.group->blocksRaycasts();
        if (n.mask && n.mask->enabled()) {
            inv = m.inverse();
            haveInv = true;
            // A point outside the mask rules out the whole subtree, not only this node.
            if (!n.mask->clipRect().contains(inv.apply(ctx.world))) return false;
        }
    }
    const auto& children = t->children();
    for (size_t i = children.size(); i-- > 0;) {
        // `children` is a reference to the live list, so the index is checked again in case the
        // list became shorter.
        if (i >= children.size()) continue;
        if (hitNode(children[i], m, blocks, ctx) && !ctx.all) return true;
    }
    // Tested after the children, because a group further down can allow raycasts again.
    if (!rt || !blocks) return false;
    Graphic* g = rt->uiNode().graphic;
    if (!g || !g->isActiveAndEnabled() || !g->raycastTarget()) return false;
    if (!haveInv) inv = m.inverse();
    if (!g->hitTest(inv.apply(ctx.world))) return false;
    // The clip rectangle is in root canvas space, unlike the hit test above, which takes the point
    // in the graphic's own space.
    if (g->rectClipping() && !g->rectClipping()->contains(ctx.canvasPoint)) return false;
    RaycastResult r{go, g, ctx.canvas, ctx.screen, Vector3{ctx.world.x, ctx.world.y, rt->position().z}};
    if (ctx.all) {
        ctx.all->push_back(r);
        // Reporting no hit keeps the parents and earlier siblings in the search.
        return false;
    }
    ctx.first = r;
    return true;
}

RaycastResult raycastImpl(Vector2 screen, std::vector<RaycastResult>* all) {
    const std::vector<Canvas*> canvases = Canvas::sortedRootCanvases();
    // Canvases are sorted bottom to top, so the walk runs from the back.
    for (size_t i = canvases.size(); i-- > 0;) {
        Canvas* c = canvases[i];
        RectTransform* rt = c->rectTransform();
        if (!rt) continue;
        // Each canvas has its own camera, so the screen point is converted anew for each.
        const Vector3 w = Canvas::screenToWorldPoint(c->worldCamera(), screen);
        HitContext ctx;
        ctx.screen = screen;
        ctx.world = {w.x, w.y};
        ctx.canvas = c;
        ctx.all = all;
        const Affine2D canvasToWorld = rt->localToWorld();
        ctx.canvasPoint = canvasToWorld.inverse().apply(ctx.world);
        const Affine2D parentToWorld = rt->parent() ? rt->parent()->localToWorld() : Affine2D{};
        // hitNode() only sees groups from the canvas downwards; those above it are accounted for
        // here.
        const bool blocks = rt->parent() ? CanvasGroup::allowsRaycasts(rt->gameObject()->parent()) : true;
        if (hitNode(rt, parentToWorld, blocks, ctx)) return ctx.first;
    }
    // UI hits keep the world from being asked, also when all hits are gathered.
    if (all && !all->empty()) return all->front();
    if (auto& world = worldRaycaster()) {
        Vector3 wp;
        GameObject* go = nullptr;
        Engine::guarded("world raycast", "pointer", [&] { go = world(screen, &wp); });
        if (go) {
            // A world hit carries no graphic and no canvas; isPointerOverGameObject() tells the
            // two kinds apart by that.
            RaycastResult r{go, nullptr, nullptr, screen, wp};
            if (all) all->push_back(r);
            return r;
        }
    }
    return {};
}

template <class H>
void send(GameObject* go, void (H::*fn)(PointerEventData&)) {
    EventState& s = S();
    EventSystem::execute<H>(go, [&](H& h) { (h.*fn)(s.data); });
}

// The nearest object that is at or above both, which may be `a` or `b` itself; null when they
// share none.
GameObject* commonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (GameObject* x = a; x; x = x->parent())
        for (GameObject* y = b; y; y = y->parent())
            if (x == y) return x;
    return nullptr;
}

// Moves the hover to `target`, null for none. Exits go from the old object upwards, then enters
// from the new one upwards, both stopping below their common ancestor: going from one button to
// its sibling in a panel tells the panel nothing.
void handleEnterExit(GameObject* target) {
    EventState& s = S();
    GameObject* current = s.data.pointerEnter.get();
    if (!target || !current) {
        // With no target, or when the old object is gone, its parent chain cannot guide the exits,
        // so everything recorded as hovered is told instead. The list is moved out first, leaving
        // the state empty while handlers run.
        auto hovered = std::move(s.hovered);
        s.hovered.clear();
        for (auto& h : hovered)
            if (GameObject* g = h.get()) send<PointerExitHandler>(g, &PointerExitHandler::onPointerExit);
        if (!target) {
            s.data.pointerEnter = nullptr;
            return;
        }
        current = nullptr;
    }
    if (current == target) return;
    GameObject* root = commonRoot(current, target);
    for (GameObject* g = current; g && g != root; g = g->parent()) {
        send<PointerExitHandler>(g, &PointerExitHandler::onPointerExit);
        std::erase_if(s.hovered, [g](const Ref<GameObject>& r) { return r.get() == g || !r; });
    }
    s.data.pointerEnter = target;
    for (GameObject* g = target; g && g != root; g = g->parent()) {
        send<PointerEnterHandler>(g, &PointerEnterHandler::onPointerEnter);
        s.hovered.emplace_back(g);
    }
}

void press(Vector2 pos) {
    EventState& s = S();
    // Starts afresh, so no target or flag of the previous press carries over.
    s.data = PointerEventData{};
    s.data.position = pos;
    s.data.pressPosition = pos;
    s.data.eligibleForClick = true;
    s.data.useDragThreshold = true;
    s.data.clickCount = 1;
    s.data.clickTime = Time::unscaledTime();
    const RaycastResult hit = raycastImpl(pos, nullptr);
    s.data.pointerCurrentRaycast = hit;
    s.data.pointerPressRaycast = hit;
    s.pressed = true;
    GameObject* over = hit.gameObject.get();
    handleEnterExit(over);

    // Pressing elsewhere than the selection clears it.
    GameObject* selectable = EventSystem::getEventHandler<SelectHandler>(over);
    // Pressing the selected object, or a child of it, leaves the selection alone and sends no
    // deselect.
    if (selectable != s.selected.get()) EventSystem::setSelectedGameObject(nullptr);

    GameObject* pressed = EventSystem::executeHierarchy<PointerDownHandler>(
        over, [&](PointerDownHandler& h) { h.onPointerDown(s.data); });
    // An object with only a click handler still becomes the pressed object, so its events follow
    // the same path at release.
    if (!pressed) pressed = EventSystem::getEventHandler<PointerClickHandler>(over);
    s.data.pointerPress = pressed;
    s.data.rawPointerPress = over;
    // Remembered to be compared at release: the click needs the same object at both ends.
    s.data.pointerClick = EventSystem::getEventHandler<PointerClickHandler>(over);
    s.data.pointerDrag = EventSystem::getEventHandler<DragHandler>(over);
    if (GameObject* d = s.data.pointerDrag.get())
        send<InitializePotentialDragHandler>(d, &InitializePotentialDragHandler::onInitializePotentialDrag);
}

// The pointer moved to `pos` during a press: what is under it now.
RaycastResult follow(Vector2 pos) {
    EventState& s = S();
    // Must come before the position is overwritten, or the delta would be zero.
    s.data.delta = pos - s.data.position;
    s.data.position = pos;
    s.data.pointerCurrentRaycast = raycastImpl(pos, nullptr);
    return s.data.pointerCurrentRaycast;
}

void move(Vector2 pos) {
    EventState& s = S();
    handleEnterExit(follow(pos).gameObject.get());

    GameObject* drag = s.data.pointerDrag.get();
    if (!drag) return;
    if (!s.data.dragging) {
        const float t = s.threshold;
        // Compares squares to avoid a root: with threshold 10, a move of (6, 8) gives 100 >= 100
        // and begins the drag.
        const bool far = (s.data.pressPosition - pos).sqrMagnitude() >= t * t;
        if (!s.data.useDragThreshold || far) {
            send<BeginDragHandler>(drag, &BeginDragHandler::onBeginDrag);
            s.data.dragging = true;
            // A drag is never a click.
            s.data.eligibleForClick = false;
        }
    }
    if (!s.data.dragging) return;
    GameObject* pressed = s.data.pointerPress.get();
    // The drag belongs to another object, such as a list around the pressed button. The button
    // gets its pointer-up now, and forgetting it keeps release() from sending a second one. An
    // object that is both pressed and dragged gets it at release.
    if (pressed && pressed != drag) {
        send<PointerUpHandler>(pressed, &PointerUpHandler::onPointerUp);
        s.data.pointerPress = nullptr;
        s.data.rawPointerPress = nullptr;
    }
    // Read again, because the handlers just called may have destroyed the object or changed the
    // target.
    if ((drag = s.data.pointerDrag.get())) send<DragHandler>(drag, &DragHandler::onDrag);
}

void release(Vector2 pos) {
    EventState& s = S();
    GameObject* over = follow(pos).gameObject.get();

    if (GameObject* pressed = s.data.pointerPress.get()) send<PointerUpHandler>(pressed, &PointerUpHandler::onPointerUp);
    GameObject* clickHandler = EventSystem::getEventHandler<PointerClickHandler>(over);
    GameObject* click = s.data.pointerClick.get();
    // The click handler is looked up afresh under the pointer, so pressing a button's label and
    // releasing on its edge still clicks. It comes after pointer-up and before any end-drag.
    if (click && click == clickHandler && s.data.eligibleForClick) send<PointerClickHandler>(click, &PointerClickHandler::onPointerClick);
    if (GameObject* drag = s.data.pointerDrag.get(); drag && s.data.dragging)
        send<EndDragHandler>(drag, &EndDragHandler::onEndDrag);

    // Cleared after the handlers ran, which could still read the press's targets and flags.
    s.data.eligibleForClick = false;
    s.data.pointerPress = nullptr;
    s.data.rawPointerPress = nullptr;
    s.data.pointerClick = nullptr;
    s.data.pointerDrag = nullptr;
    s.data.dragging = false;
    s.pressed = false;
    handleEnterExit(nullptr);  // a finger lifted is over nothing
}

}  // namespace

namespace event_detail {

bool isEnabledHandler(Component* c) {
    if (c->isDestroying()) return false;
    if (auto* b = dynamic_cast<Behaviour*>(c)) return b->isActiveAndEnabled();
    // A component that is not a Behaviour has no enabled flag, so only its object's state counts.
    return c->gameObject()->activeInHierarchy();
}

// Runs the handler through Engine::guarded, labelled with the component's type and its object's
// name.
void guardedCall(Component* c, const char* what, const std::function<void()>& fn) {
    std::string where = std::string(c->typeName());
    if (c->gameObject()) where += " on '" + c->gameObject()->name() + "'";
    Engine::guarded(what, where, fn);
}

}  // namespace event_detail

float EventSystem::dragThreshold() { return S().threshold; }
// Negative values become 0, with which the first move event of a press begins the drag.
void EventSystem::setDragThreshold(float pixels) { S().threshold = pixels >= 0 ? pixels : 0; }

void EventSystem::setWorldRaycaster(WorldRaycaster raycaster) {
    // An empty function restores the default, so the stored raycaster can be called without a
    // check.
    worldRaycaster() = raycaster ? std::move(raycaster) : EventSystem::WorldRaycaster(colliderUnderPointer);
    ui_detail::ensureSystems();
}

RaycastResult EventSystem::raycast(Vector2 screenPosition) { return raycastImpl(screenPosition, nullptr); }

// The world object appears in the list only when no UI element was hit, and then alone.
std::vector<RaycastResult> EventSystem::raycastAll(Vector2 screenPosition) {
    std::vector<RaycastResult> out;
    raycastImpl(screenPosition, &out);
    return out;
}

GameObject* EventSystem::currentSelectedGameObject() { return S().selected.get(); }

void EventSystem::setSelectedGameObject(GameObject* go) {
    EventState& s = S();
    GameObject* old = s.selected.get();
    if (old == go) return;
    if (old) execute<DeselectHandler>(old, [](DeselectHandler& h) { h.onDeselect(); });
    // Changed between the two calls: currentSelectedGameObject() still gives the old object during
    // onDeselect and already the new one during onSelect. A selection made inside onDeselect is
    // overwritten here.
    s.selected = go;
    if (go) execute<SelectHandler>(go, [](SelectHandler& h) { h.onSelect(); });
}

// Points at the live state, which the following events change; copy what must outlast the press.
const PointerEventData* EventSystem::currentPointer() { return S().pressed ? &S().data : nullptr; }

bool EventSystem::isPointerOverGameObject() {
    const RaycastResult r = raycast(Input::mousePosition());
    // World objects have no canvas, so only UI counts as being under the pointer.
    return r.isValid() && r.canvas;
}

void EventSystem::processFrame() {
    const auto events = Input::pointerEventsThisFrame();
    EventState& s = S();
    for (const PointerEvent& e : events) {
        switch (e.kind) {
            case PointerEvent::Kind::Down:
                // A second Down during a press is dropped. Move and Up count only during a press,
                // so nothing is hovered between presses.
                if (!s.pressed) press(e.position);
                break;
            case PointerEvent::Kind::Move:
                if (s.pressed) move(e.position);
                break;
            case PointerEvent::Kind::Up:
                if (s.pressed) release(e.position);
                break;
        }
    }
}

namespace ui_detail {
// Drops the press, hover and selection without sending exit or deselect events, and puts the drag
// threshold back to its default.
void resetEventSystem() { S() = EventState{}; }
}  // namespace ui_detail

}  // namespace engine
