/*
 * Object helpers that accept missing input: an unset object, a missing parent or an index out of
 * range gives no action or null.
 */
#include "Kestrum/UI/UiWidgets.h"

namespace UiWidgets {

void setShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* g = go.get()) g->setActive(shown);
}

// Negative steps go backwards: from index 2, -1 gives the sibling at 1, while -3 gives -1 and so
// null.
engine::GameObject* nextSibling(const engine::GameObject* go, int steps) {
    const engine::Transform* parent = go ? go->transform()->parent() : nullptr;
    if (!parent) return nullptr;
    const int index = go->transform()->getSiblingIndex() + steps;
    return index >= 0 && index < parent->childCount() ? parent->getChild(index)->gameObject() : nullptr;
}

engine::GameObject* child(const engine::GameObject* go, int index) {
    if (!go || index < 0 || index >= go->transform()->childCount()) return nullptr;
    return go->transform()->getChild(index)->gameObject();
}

}  // namespace UiWidgets
