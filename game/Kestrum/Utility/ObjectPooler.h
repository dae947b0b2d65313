#pragma once
// A pool of reusable scene objects made from one template and kept as children of the pool's
// object. ObjectPooler lists only its idle objects and hands out the most recently returned first;
// an empty pool makes a new object.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Core.h"

class ObjectPooler : public engine::Behaviour {
public:
    // The template's resource path; empty for none.
    std::string prefab;
    int32_t initSize = 5;

    engine::GameObject* pullObject() { return pullObjectDefault(); }
    // An object with its active flag set to alsoSetActive; none when the pool is empty and has no
    // usable template.
    virtual engine::GameObject* pullObject(bool alsoSetActive);
    // Placed at pos while still inactive, then given its active flag.
    engine::GameObject* pullObjectNSetPosition(engine::Vector3 pos, bool alsoSetActive);
    template <class T>
    T* pullCastedObject(bool alsoSetActive) {
        engine::GameObject* go = pullObject(alsoSetActive);
        return go ? go->getComponent<T>() : nullptr;
    }
    template <class T>
    T* pullCastedObjectNSetPosition(engine::Vector3 pos, bool alsoSetActive) {
        engine::GameObject* go = pullObjectNSetPosition(pos, alsoSetActive);
        return go ? go->getComponent<T>() : nullptr;
    }
    // Deactivates obj and keeps it for reuse under the pool's object (world position kept).
    virtual void pushObject(engine::GameObject* obj);
    // A new template: the idle objects are destroyed and initSize new ones made.
    void setPrefab(std::string newPrefab);

    size_t pooledCount() const { return pooledObjects.size(); }
    const std::vector<engine::Ref<engine::GameObject>>& pooled() const { return pooledObjects; }

    const char* typeName() const override { return "ObjectPooler"; }

protected:
    virtual engine::GameObject* pullObjectDefault() { return pullObject(false); }
    virtual void fillPool();
    void awake() override;
    engine::GameObject* makeInstance();

    std::vector<engine::Ref<engine::GameObject>> pooledObjects;
};
