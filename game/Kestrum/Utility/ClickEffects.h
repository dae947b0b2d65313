#pragma once
// Shows a touch effect, taken from a pool, wherever the screen is pressed.
#include "Kestrum/Utility/ObjectPooler.h"
#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"

class ClickEffects : public engine::Behaviour {
public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<ObjectPooler> clickPooler;
    const char* typeName() const override { return "ClickEffects"; }

protected:
    void update() override;
};
