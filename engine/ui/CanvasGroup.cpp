#include "engine/ui/CanvasGroup.h"

#include <cmath>

namespace engine {
namespace {

// The enabled group on an object, none when it has none or it is switched off.
const CanvasGroup* activeGroup(const GameObject* go) {
    const auto* rt = RectTransform::cast(go->transform());
    const CanvasGroup* g = rt ? rt->uiNode().group : nullptr;
    return g && g->enabled() ? g : nullptr;
}

}  // namespace

void CanvasGroup::onAttached() {
    UIBehaviour::onAttached();
    if (UiNode* n = node(); n && !n->group) n->group = this;
}

CanvasGroup::~CanvasGroup() {
    if (UiNode* n = node(); n && n->group == this) n->group = nullptr;
}

void CanvasGroup::setAlpha(float a) { alpha_ = std::isnan(a) ? 0.f : Mathf::clamp01(a); }

// True unless a group on `go` or above it (up to one that ignores its parents) says no.
bool CanvasGroup::allGroupsAllow(const GameObject* go, bool CanvasGroup::*flag) {
    for (const GameObject* g = go; g; g = g->parent()) {
        if (const CanvasGroup* cg = activeGroup(g)) {
            if (!(cg->*flag)) return false;
            if (cg->ignoreParentGroups_) return true;
        }
    }
    return true;
}

bool CanvasGroup::allowsInteraction(const GameObject* go) { return allGroupsAllow(go, &CanvasGroup::interactable_); }
bool CanvasGroup::allowsRaycasts(const GameObject* go) { return allGroupsAllow(go, &CanvasGroup::blocksRaycasts_); }

float CanvasGroup::combinedAlpha(const GameObject* go) {
    float a = 1;
    for (const GameObject* g = go; g; g = g->parent()) {
        if (const CanvasGroup* cg = activeGroup(g)) {
            a *= cg->alpha_;
            if (cg->ignoreParentGroups_) break;
        }
    }
    return a;
}

}  // namespace engine
