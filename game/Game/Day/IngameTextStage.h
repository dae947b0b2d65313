/*
 * Declares a behaviour whose start() leaves the text update to a one-shot routine,
 * showNextFrame().
 */
#pragma once
// The day run's stage text.
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class IngameTextStage : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textStage;
    const char* typeName() const override { return "IngameTextStage"; }

protected:
    void start() override;

private:
    engine::Routine showNextFrame();
};
