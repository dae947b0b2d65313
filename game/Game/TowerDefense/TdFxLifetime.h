#pragma once
// A pooled effect that switches itself off `seconds` after it is switched on; 0 keeps it on until
// its holder hides it.
#include "engine/core/Core.h"
#include "engine/core/Routine.h"

class TdFxLifetime : public engine::Behaviour {
public:
    float seconds = 0.5f;
    const char* typeName() const override { return "TdFxLifetime"; }

protected:
    void onEnable() override;

private:
    static engine::Routine expire(engine::Ref<TdFxLifetime> self, float seconds);
};
