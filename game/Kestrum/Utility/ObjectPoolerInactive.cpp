/*
 * Recycles pooled game objects through their own active flag, so no separate free list has to be
 * kept in step.
 */
#include "Kestrum/Utility/ObjectPoolerInactive.h"

#include <algorithm>

engine::GameObject* ObjectPoolerInactive::pullObject(bool alsoSetActive) {
    // Goes first so that the loop can dereference every entry unchecked.
    std::erase_if(pooledObjects, [](const engine::Ref<engine::GameObject>& r) { return !r || r->isDestroying(); });
    for (const auto& r : pooledObjects) {
        if (!r->activeSelf()) {
            // With false the object stays inactive, so it still counts as free and the next pull
            // can return it again.
            r->setActive(alsoSetActive);
            return r.get();
        }
    }
    engine::GameObject* go = makeInstance();
    if (!go) return nullptr;
    go->setActive(alsoSetActive);
    pooledObjects.emplace_back(go);
    return go;
}

void ObjectPoolerInactive::pushObject(engine::GameObject* obj) {
    if (obj && !obj->isDestroying()) obj->setActive(false);
}

void ObjectPoolerInactive::resetInactiveAll() {
    for (const auto& r : pooledObjects)
        if (engine::GameObject* go = r.get()) go->setActive(false);
}

void ObjectPoolerInactive::onEnable() {
    if (resetOnEnabled) resetInactiveAll();
}
