#pragma once
#include "Kestrum/Utility/ObjectPooler.h"

// A pool that keeps every object it made and counts an object as free while it is inactive;
// giving one back only deactivates it. The earliest-made free object goes out first.
class ObjectPoolerInactive : public ObjectPooler {
public:
    bool resetOnEnabled = true;

    using ObjectPooler::pullObject;

    engine::GameObject* pullObject(bool alsoSetActive) override;
    void pushObject(engine::GameObject* obj) override;
    void resetInactiveAll();

    const char* typeName() const override { return "ObjectPoolerInactive"; }

protected:
    // Unlike the base, the plain pull hands out an active object.
    engine::GameObject* pullObjectDefault() override { return pullObject(true); }
    void onEnable() override;
};
