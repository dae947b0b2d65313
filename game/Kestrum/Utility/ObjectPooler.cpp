/*
 * Fills a list of inactive objects at awake, takes from its end on a pull and appends on a push.
 * An object that is handed out leaves the list, so it comes back only if its user calls
 * pushObject.
 */
#include "Kestrum/Utility/ObjectPooler.h"

#include <algorithm>

void ObjectPooler::awake() { fillPool(); }

engine::GameObject* ObjectPooler::makeInstance() {
    if (prefab.empty()) {
        engine::Log::error("ObjectPooler '" + gameObject()->name() + "': no template to make an object from");
        return nullptr;
    }
    return engine::Resources::instantiate(prefab, gameObject());
}

void ObjectPooler::fillPool() {
    // Returns without an error, so a pool may start with no template and be filled later through
    // setPrefab.
    if (prefab.empty()) return;
    for (int32_t i = 0; i < initSize; ++i) {
        engine::GameObject* go = makeInstance();
        // A failed instance ends the filling, since the same template would be tried again.
        if (!go) return;
        go->setActive(false);
        pooledObjects.emplace_back(go);
    }
}

engine::GameObject* ObjectPooler::pullObject(bool alsoSetActive) {
    engine::GameObject* go = nullptr;
    // An idle object destroyed by someone else is passed over.
    while (!go && !pooledObjects.empty()) {
        go = pooledObjects.back().get();
        // Removed whether or not the object is still usable, so each turn shortens the list and
        // the loop ends.
        pooledObjects.pop_back();
        if (go && go->isDestroying()) go = nullptr;
    }
    if (!go) go = makeInstance();
    // Applies to new instances as well, whatever active flag they were created with.
    if (go) go->setActive(alsoSetActive);
    return go;
}

engine::GameObject* ObjectPooler::pullObjectNSetPosition(engine::Vector3 pos, bool alsoSetActive) {
    engine::GameObject* go = pullObject(false);
    if (!go) return nullptr;
    go->transform()->setPosition(pos);
    go->setActive(alsoSetActive);
    return go;
}

void ObjectPooler::pushObject(engine::GameObject* obj) {
    if (!obj || obj->isDestroying()) return;
    if (std::find(pooledObjects.begin(), pooledObjects.end(), engine::Ref<engine::GameObject>(obj)) != pooledObjects.end()) {
        // Handing it out twice would give one object to two users.
        engine::Log::warning("ObjectPooler '" + gameObject()->name() + "': '" + obj->name() + "' is already idle in the pool");
        return;
    }
    obj->setActive(false);
    pooledObjects.emplace_back(obj);
    obj->transform()->setParent(transform(), true);
}

void ObjectPooler::setPrefab(std::string newPrefab) {
    prefab = std::move(newPrefab);
    // Only idle objects are listed here; those already handed out are left alone.
    for (const auto& r : pooledObjects)
        if (engine::GameObject* go = r.get()) engine::destroy(go);
    pooledObjects.clear();
    fillPool();
}
