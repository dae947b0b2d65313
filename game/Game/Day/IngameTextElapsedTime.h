/*
 * Declares a clock behaviour whose start() launches tick(), a private routine that calls the
 * public show() repeatedly.
 */
#pragma once
// The day run's clock.
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class IngameTextElapsedTime : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textTime;
    void show();
    const char* typeName() const override { return "IngameTextElapsedTime"; }

protected:
    void start() override;

private:
    engine::Routine tick();
};
