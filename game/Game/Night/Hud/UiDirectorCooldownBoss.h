#pragma once
// The preparation countdown of the night: the whole seconds left before the night clock starts,
// ticking once a second through the last ten (and once more as it reaches 0); it removes its own
// object when the preparation is over.
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class UiDirectorCooldownBoss : public engine::Behaviour {
public:
    static constexpr int32_t TICKING_SECONDS = 10;

    engine::Ref<engine::Text> textCooldown;
    engine::AudioClipRef cooldownSound;
    int32_t lastShownSeconds = 0;

    const char* typeName() const override { return "UiDirectorCooldownBoss"; }

protected:
    void update() override;
};
