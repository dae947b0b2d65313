#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElementSource.h"
#include "engine/ui/LayoutController.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

struct ControllerEntry {
    Behaviour* owner;
    LayoutController* controller;
    Ref<RectTransform> rect;
};

std::vector<ControllerEntry>& controllers() {
    static std::vector<ControllerEntry> v;
    return v;
}

bool live(const Behaviour* b) { return b->isActiveAndEnabled(); }

RectTransform* rectOf(Transform* t) { return RectTransform::cast(t); }

// The pass of the rebuild in progress (0 outside a rebuild): sizes computed in it are reused.
uint64_t g_pass = 0;
uint64_t g_passCounter = 0;

// The sizes every enabled source on the element reports together: per size, the source with the
// highest priority that has an opinion (a value of 0 or more) wins, the largest among equals.
// `liveMask` bit i: element i is enabled (all of them are asked when the mask is not given).
UiNode::Sizes combine(const RectTransform* rt, int axis, uint64_t liveMask = ~uint64_t{0}, bool maskKnown = false) {
    float value[3] = {0, 0, 0};
    int best[3] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
    const auto& elems = rt->uiNode().layoutElements;
    for (size_t i = 0; i < elems.size(); ++i) {
        const auto& e = elems[i];
        if (maskKnown && i < 64 ? !(liveMask >> i & 1u) : !live(e.owner)) continue;
        const LayoutElementSource* src = e.element;
        const int prio = src->layoutPriority();
        const float v[3] = {axis == 0 ? src->minWidth() : src->minHeight(),
                            axis == 0 ? src->preferredWidth() : src->preferredHeight(),
                            axis == 0 ? src->flexibleWidth() : src->flexibleHeight()};
        for (int k = 0; k < 3; ++k) {
            if (prio < best[k] || !(v[k] >= 0)) continue;
            if (prio > best[k]) {
                value[k] = v[k];
                best[k] = prio;
            } else if (v[k] > value[k]) {
                value[k] = v[k];
            }
        }
    }
    return {value[0], std::max(value[0], value[1]), value[2]};
}

UiNode::Sizes sizesOf(const RectTransform* rt, int axis) {
    if (!rt) return {};
    if (g_pass == 0) return combine(rt, axis);
    auto& node = const_cast<UiNode&>(rt->uiNode());
    if (node.sizesPass[axis] != g_pass) {
        node.sizes[axis] = combine(rt, axis);
        node.sizesPass[axis] = g_pass;
    }
    return node.sizes[axis];
}

bool hasActiveLayoutGroup(const RectTransform* rt) {
    for (const auto& c : rt->uiNode().layoutControllers)
        if (c.controller->isLayoutGroup() && live(c.owner)) return true;
    return false;
}

bool hasLiveController(const RectTransform* rt) {
    for (const auto& c : rt->uiNode().layoutControllers)
        if (live(c.owner)) return true;
    return false;
}

// Set while every layout tree is rebuilt in turn (see calculate).
bool g_everyTree = false;

// Sizes are gathered from the leaves up; a subtree without layout elements or groups is skipped.
// When every tree is rebuilt, so is the subtree of an element with no controller of its own:
// nothing in this tree reads its children's sizes (only a group reads its children's, and the pass
// that sets sizes does not go down through it), and a group deeper down, being a tree's root, is
// rebuilt in its own turn. A night's list of survivors has a dozen drawn parts under each entry.
void calculate(RectTransform* rt, int axis) {
    if (!rt || !rt->gameObject()->activeInHierarchy()) return;
    auto& node = rt->uiNode();
    uint64_t mask = 0;
    for (size_t i = 0; i < node.layoutElements.size() && i < 64; ++i)
        if (live(node.layoutElements[i].owner)) mask |= uint64_t{1} << i;
    if (!mask && !hasActiveLayoutGroup(rt)) return;
    if (!g_everyTree || hasLiveController(rt))
        for (Transform* c : rt->children()) calculate(rectOf(c), axis);
    // By index: a callback may add or remove components.
    for (size_t i = 0; i < node.layoutElements.size() && i < 64; ++i) {
        if (!(mask >> i & 1u)) continue;
        LayoutElementSource* e = node.layoutElements[i].element;
        if (axis == 0) e->calculateLayoutInputHorizontal();
        else e->calculateLayoutInputVertical();
    }
    node.sizes[axis] = combine(rt, axis, mask, node.layoutElements.size() <= 64);
    node.sizesPass[axis] = g_pass;
}

// Sizes are set from the root down; a subtree without controllers is skipped (any controller
// deeper down is a root of its own).
void control(RectTransform* rt, int axis) {
    if (!rt || !rt->gameObject()->activeInHierarchy()) return;
    const auto& all = rt->uiNode().layoutControllers;
    if (all.empty()) return;
    std::vector<UiNode::Controller> cs;
    for (const auto& c : all)
        if (live(c.owner)) cs.push_back(c);
    if (cs.empty()) return;
    for (const auto& c : cs)
        if (c.controller->controlsSelf()) axis == 0 ? c.controller->setLayoutHorizontal() : c.controller->setLayoutVertical();
    for (const auto& c : cs)
        if (!c.controller->controlsSelf()) axis == 0 ? c.controller->setLayoutHorizontal() : c.controller->setLayoutVertical();
    for (Transform* c : rt->children()) control(rectOf(c), axis);
}

void rebuild(RectTransform* root) {
    const uint64_t outer = g_pass;
    g_pass = ++g_passCounter;
    calculate(root, 0);
    control(root, 0);
    g_pass = ++g_passCounter;  // heights may depend on the widths just set
    calculate(root, 1);
    control(root, 1);
    g_pass = outer;
}

int depthOf(const Transform* t) {
    int d = 0;
    for (const Transform* p = t->parent(); p; p = p->parent()) ++d;
    return d;
}

}  // namespace

namespace layout_detail {

void addElement(RectTransform* rt, Behaviour* owner, LayoutElementSource* e) {
    if (rt) rt->uiNode().layoutElements.push_back({owner, e});
}

void removeElement(RectTransform* rt, LayoutElementSource* e) {
    if (rt) std::erase_if(rt->uiNode().layoutElements, [e](const UiNode::Element& x) { return x.element == e; });
}

void addController(RectTransform* rt, Behaviour* owner, LayoutController* c) {
    if (!rt) return;
    rt->uiNode().layoutControllers.push_back({owner, c});
    controllers().push_back({owner, c, rt});
    ui_detail::ensureSystems();
}

void removeController(RectTransform* rt, LayoutController* c) {
    if (rt) std::erase_if(rt->uiNode().layoutControllers, [c](const UiNode::Controller& x) { return x.controller == c; });
    std::erase_if(controllers(), [c](const ControllerEntry& x) { return x.controller == c; });
}

}  // namespace layout_detail

// ---- LayoutUtility ----

float LayoutUtility::minSize(const RectTransform* rt, int axis) { return sizesOf(rt, axis == 0 ? 0 : 1).min; }
float LayoutUtility::preferredSize(const RectTransform* rt, int axis) { return sizesOf(rt, axis == 0 ? 0 : 1).preferred; }
float LayoutUtility::flexibleSize(const RectTransform* rt, int axis) { return sizesOf(rt, axis == 0 ? 0 : 1).flexible; }

bool LayoutUtility::ignoresLayout(const RectTransform* rt) {
    if (!rt) return true;
    for (const auto& e : rt->uiNode().layoutElements)
        if (live(e.owner) && e.element->ignoreLayout()) return true;
    return false;
}

// ---- LayoutRebuilder ----

void LayoutRebuilder::forceRebuildLayoutImmediate(RectTransform* rt) {
    if (!rt) return;
    // One tree alone: the groups deeper down have no turn of their own, and their sizes are
    // gathered as part of it.
    const bool everyTree = g_everyTree;
    g_everyTree = false;
    rebuild(rt);
    g_everyTree = everyTree;
}

void LayoutRebuilder::rebuildAll() {
    // The root of each tree: the top of the unbroken chain of layout groups above a controller.
    std::vector<RectTransform*> roots;
    for (const ControllerEntry& e : controllers()) {
        RectTransform* rt = e.rect.get();
        if (!rt || !live(e.owner)) continue;
        while (auto* p = rectOf(rt->parent())) {
            if (!hasActiveLayoutGroup(p)) break;
            rt = p;
        }
        if (std::find(roots.begin(), roots.end(), rt) == roots.end()) roots.push_back(rt);
    }
    std::vector<std::pair<int, Ref<RectTransform>>> ordered;
    ordered.reserve(roots.size());
    for (RectTransform* r : roots) ordered.emplace_back(depthOf(r), r);
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    g_everyTree = true;
    for (auto& [depth, ref] : ordered)
        if (RectTransform* r = ref.get()) rebuild(r);
    g_everyTree = false;
}

}  // namespace engine
