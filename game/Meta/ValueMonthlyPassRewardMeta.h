#pragma once
// On the home screen: half a second after the scene starts, when the value monthly pass is active
// and today's reward is unclaimed, one step joins the home popup queue that shows and credits the
// reward; the queue moves on when the player closes that window.
#include "engine/core/Core.h"

class ValueMonthlyPassRewardMeta : public engine::Behaviour {
public:
    static constexpr float DELAY_SECONDS = 0.5f;

    static void checkValueMonthlyPassRewardDaily();

    void start() override;
    const char* typeName() const override { return "ValueMonthlyPassRewardMeta"; }

private:
    engine::Routine checkLater();
};
