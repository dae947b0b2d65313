#pragma once
// Asks for a store rating after a won run: half a second after the home scene starts, when the last
// run was won and the rating may be asked today, it adds one step to the home popup queue that
// opens the rating window and completes when the window has closed.
//
// The home scene's queuing components all wait the same half second, so their steps queue in the
// order the engine started them, which is the order the scene creates them: the home scene creates
// the value pass's reward component before this one, so the rating window comes after that reward.
#include "engine/core/Core.h"

class ShowingRatingMeta : public engine::Behaviour {
public:
    static constexpr float DELAY = 0.5f;
    const char* typeName() const override { return "ShowingRatingMeta"; }

protected:
    void start() override;

private:
    engine::Routine checkRating();
};
