#pragma once
// The pool of the effects a monster's death shows, reused for the whole scene.
#include "Kestrum/Utility/ObjectPooler.h"
#include "Kestrum/Utility/ObjectPoolerInactive.h"
#include "engine/core/Core.h"

class DieFxPooler : public ObjectPoolerInactive {
public:
    static DieFxPooler* instance() { return instance_.get(); }
    void showFxAtPosition(engine::Vector3 pos);
    const char* typeName() const override { return "DieFxPooler"; }

protected:
    void awake() override {
        instance_ = this;
        ObjectPoolerInactive::awake();
    }

private:
    static inline engine::Ref<DieFxPooler> instance_;
};
