#pragma once
// A scene's place for a play-time report. It reports nothing: its routine waits one frame and ends.
#include "engine/core/Core.h"

class AnalyticPlayTimeMeta : public engine::Behaviour {
public:
    const char* typeName() const override { return "AnalyticPlayTimeMeta"; }

protected:
    void start() override;

private:
    engine::Routine report();
};
