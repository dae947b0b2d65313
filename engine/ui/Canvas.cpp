/*
 * Places root canvases for the current screen and camera, draws their trees and converts points
 * between screen and UI space. `place` sizes the canvas by `canvasSize` and scales it so that it
 * fills the view; `drawCanvas` then builds the matrices and `drawNode` walks the hierarchy with
 * them. Whether a canvas is a root is worked out from its enabled ancestors at the time of asking,
 * not stored. Canvases enter a shared list when attached and leave it when destroyed, and
 * `sortedRootCanvases` orders that list for drawing.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiDraw.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// A disabled canvas counts as none, so a canvas nested below it acts as a root.
const Canvas* enabledCanvasOn(const GameObject* go) {
    const auto* rt = RectTransform::cast(go->transform());
    const Canvas* c = rt ? rt->uiNode().canvas : nullptr;
    return c && c->enabled() ? c : nullptr;
}

// Draws an object before its children, so children end up on top. `alpha` is passed by value: a
// group's change reaches its own subtree and not its siblings.
void drawNode(Transform* t, Painter& p, const Affine2D& parentToScreen, float alpha, const Affine2D& canvasToScreen) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy() || go->isDestroying()) return;
    const Affine2D m = parentToScreen * ui_detail::localMatrixOf(t);
    auto* rt = RectTransform::cast(t);
    bool clipped = false;
    if (rt) {
        const UiNode& n = rt->uiNode();
        // Nested groups at 0.5 and 0.5 give 0.25; if the inner one ignores its parents, it gives
        // 0.5. That is why an alpha of 0 skips the graphic below but not the children, as a group
        // further down may start afresh.
        if (n.group && n.group->enabled()) alpha = n.group->ignoreParentGroups() ? n.group->alpha() : alpha * n.group->alpha();
        if (n.mask && n.mask->enabled()) {
            p.pushClip(ui_detail::screenBounds(m, n.mask->clipRect()));
            clipped = true;
        }
        if (Graphic* g = n.graphic; g && g->enabled() && alpha > 0) {
            const bool ownClip = g->rectClipping().has_value();
            // The graphic's own clip rectangle is in canvas space, so it is mapped with the canvas
            // matrix and not with `m`.
            if (ownClip) p.pushClip(ui_detail::screenBounds(canvasToScreen, *g->rectClipping()));
            g->draw(p, UiDrawContext{m, alpha});
            if (ownClip) p.popClip();
        }
    }
    for (Transform* c : t->children()) drawNode(c, p, m, alpha, canvasToScreen);
    // Popped after the children, so the mask covers the whole subtree and pushes and pops stay
    // paired.
    if (clipped) p.popClip();
}

}  // namespace

void Canvas::onAttached() {
    UIBehaviour::onAttached();
    // The first canvas on an object owns the node's entry; the destructor clears it only if it
    // still points to that canvas.
    if (UiNode* n = node(); n && !n->canvas) n->canvas = this;
    ui_detail::ensureSystems();
    ui_detail::canvases().add(this);
    if (isRootCanvas()) place();
}

Canvas::~Canvas() {
    if (UiNode* n = node(); n && n->canvas == this) n->canvas = nullptr;
    ui_detail::canvases().remove(this);
}

void Canvas::onEnable() {
    if (isRootCanvas()) place();
}

void Canvas::onDisable() {}

void Canvas::setReferenceResolution(Vector2 r) {
    // A value that is not a number fails this test too, so `scaleFactor` has no zero or invalid
    // divisor.
    if (r.x >= 1 && r.y >= 1) reference_ = r;
}

bool Canvas::isRootCanvas() const {
    for (const GameObject* g = gameObject()->parent(); g; g = g->parent())
        if (enabledCanvasOn(g)) return false;
    return true;
}

// The walk goes on to the top and keeps the last hit, so the outermost enabled canvas wins, or
// this one if there is none above.
Canvas* Canvas::rootCanvas() {
    Canvas* found = this;
    for (const GameObject* g = gameObject()->parent(); g; g = g->parent())
        if (const Canvas* c = enabledCanvasOn(g)) found = const_cast<Canvas*>(c);
    return found;
}

bool Canvas::isPersistent() const { return gameObject()->sceneHandle() == 0; }

float Canvas::scaleFactor() const {
    const Vector2 s = render::screenSize();
    const float w = std::max(1.f, s.x), h = std::max(1.f, s.y);
    // The expand rule: the smaller of the two scales, so the reference fits on both axes.
    return std::min(w / reference_.x, h / reference_.y);
}

// On a 540 x 1200 screen with the default reference the factor is min(0.5, 0.625) = 0.5 and the
// size 1080 x 2400: the width matches the reference and the height gets the surplus.
Vector2 Canvas::canvasSize() const {
    const Vector2 s = render::screenSize();
    const float f = scaleFactor();
    return {std::max(1.f, s.x) / f, std::max(1.f, s.y) / f};
}

void Canvas::place() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas()) return;
    const Vector2 size = canvasSize();
    // With pivot and anchors in the middle, the position set below is the canvas's centre.
    rt->setPivot({0.5f, 0.5f});
    rt->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->setSizeDelta(size);
    Vector3 pos;
    float worldScale;
    if (const Camera* cam = camera_.get()) {
        const Vector3 cp = cam->transform()->position();
        pos = {cp.x, cp.y, cp.z + planeDistance_};
        // Twice the orthographic size is the height the camera sees, so a size of 5 and a canvas
        // 1920 high give 10 / 1920 world units per canvas unit.
        worldScale = cam->orthographicSize() * 2 / size.y;
    } else {
        const Vector2 s = render::screenSize();
        // Without a camera, world units are pixels, so the centre lies at half the screen size.
        pos = {std::max(1.f, s.x) / 2, std::max(1.f, s.y) / 2, 0};
        worldScale = scaleFactor();
    }
    Vector3 parentScale{1, 1, 1};
    if (const Transform* p = rt->parent()) parentScale = p->lossyScale();
    // The scale to set is relative to the parent, so the parent's is divided out: a wanted 2 under
    // a parent scale of 4 becomes 0.5. For a parent scale of almost 0 the wanted value is used
    // undivided.
    auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
    const Vector3 local{safeDiv(worldScale, parentScale.x), safeDiv(worldScale, parentScale.y), 1};
    // Placing is repeated every frame, so values are written only where they differ.
    if (rt->localScale() != local) rt->setLocalScale(local);
    if (rt->localEulerAngles() != Vector3{}) rt->setLocalEulerAngles({});
    if (rt->position() != pos) rt->setPosition(pos);
}

std::vector<Canvas*> Canvas::sortedRootCanvases() {
    std::vector<Canvas*> out;
    ui_detail::canvases().forEach([&](Canvas* c) {
        if (c->isActiveAndEnabled() && !c->isDestroying() && c->isRootCanvas()) out.push_back(c);
    });
    // Scene canvases come before persistent ones whatever their sorting orders; within either kind
    // the order decides, then creation.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        const bool pa = a->isPersistent(), pb = b->isPersistent();
        if (pa != pb) return !pa;
        if (a->sortingOrder_ != b->sortingOrder_) return a->sortingOrder_ < b->sortingOrder_;
        return a->gameObject()->creationOrder() < b->gameObject()->creationOrder();
    });
    return out;
}

void Canvas::forceUpdateCanvases() {
    // Sizes are set first, so the layouts are rebuilt against the new canvas sizes.
    for (Canvas* c : sortedRootCanvases()) c->place();
    LayoutRebuilder::rebuildAll();
}

void Canvas::drawCanvas(Painter& painter) {
    RectTransform* rt = rectTransform();
    if (!rt || !isActiveAndEnabled()) return;
    const Affine2D worldToScreen = worldToScreenMap(camera_.get());
    const Affine2D parentToWorld = rt->parent() ? rt->parent()->localToWorld() : Affine2D{};
    const Affine2D canvasToScreen = worldToScreen * parentToWorld * ui_detail::localMatrixOf(rt);
    // `drawNode` multiplies in the canvas's own matrix itself, so it gets the parent's map here;
    // `canvasToScreen` already contains that matrix.
    drawNode(rt, painter, worldToScreen * parentToWorld, 1.f, canvasToScreen);
}

// Scales by pixels per world unit and shifts the view's corner to 0. A view from x = -5 with width
// 10 on 1000 pixels gives scale 100 and offset 500, so world 0 lands on pixel 500. An empty view
// keeps scale 1.
Affine2D Canvas::worldToScreenMap(const Camera* camera) {
    if (!camera) return {};
    const Rect r = camera->worldRect();
    const float w = static_cast<float>(std::max(1, camera->pixelWidth()));
    const float h = static_cast<float>(std::max(1, camera->pixelHeight()));
    const float a = r.width > 0 ? w / r.width : 1.f;
    const float d = r.height > 0 ? h / r.height : 1.f;
    return {a, 0, 0, d, -r.x * a, -r.y * d};
}

Vector2 Canvas::worldToScreenPoint(const Camera* camera, Vector3 world) {
    if (!camera) return {world.x, world.y};
    const Vector3 s = camera->worldToScreenPoint(world);
    return {s.x, s.y};
}

Vector3 Canvas::screenToWorldPoint(const Camera* camera, Vector2 screen) {
    if (!camera) return {screen.x, screen.y, 0};
    return camera->screenToWorldPoint({screen.x, screen.y, 0});
}

bool Canvas::screenPointToLocalPointInRectangle(const RectTransform* rt, Vector2 screen, const Camera* camera,
                                                Vector2* local) {
    if (!rt) return false;
    const Affine2D m = rt->localToWorld();
    // A determinant near 0, as with a scale of 0 on one axis, means the matrix has no usable
    // inverse.
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
    const Vector3 w = screenToWorldPoint(camera, screen);
    if (local) *local = m.inverse().apply({w.x, w.y});
    return true;
}

bool Canvas::rectangleContainsScreenPoint(const RectTransform* rt, Vector2 screen, const Camera* camera) {
    Vector2 local;
    // `local` is filled in only when the mapping succeeds, so the order of the two tests matters.
    return screenPointToLocalPointInRectangle(rt, screen, camera, &local) && rt->rect().contains(local);
}

std::optional<Vector2> Canvas::screenCentreOf(const GameObject* go) {
    const RectTransform* rt = go ? RectTransform::cast(go->transform()) : nullptr;
    if (!rt) return std::nullopt;
    return worldToScreenPoint(eventCameraOf(go), rt->transformPoint(rt->rect().center()));
}

// Starts at `go` itself and keeps the outermost enabled canvas, so a camera set on a nested canvas
// is not used.
Camera* Canvas::eventCameraOf(const GameObject* go) {
    const Canvas* found = nullptr;
    for (const GameObject* g = go; g; g = g->parent())
        if (const Canvas* c = enabledCanvasOn(g)) found = c;
    return found ? found->worldCamera() : nullptr;
}

}  // namespace engine
