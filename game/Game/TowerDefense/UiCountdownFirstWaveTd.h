#pragma once
// The countdown of the preparation before the first wave of a tower-defence run.
#include <cstdint>
#include "Kestrum/Utility/SoundBuilder.h"
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class UiCountdownFirstWaveTd : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textCooldown;
    SoundBuilder cooldownSound;
    int32_t lastShownSeconds = 0;
    const char* typeName() const override { return "UiCountdownFirstWaveTd"; }

protected:
    void update() override;
};
