#pragma once
// The time left to dawn of a survival night, as minutes and seconds, refreshed once a second of
// scaled engine time. With 30 s left it moves to its emphasised place and grows, and stays there;
// at dawn it stops. In any other kind of night it removes its own object.
#include "engine/core/Core.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

class UiSurvivalMapTimer : public engine::Behaviour {
public:
    static constexpr int32_t EMPHASIS_SECONDS = 30;
    static constexpr float EMPHASIS_SCALE = 1.3f;
    static constexpr float EMPHASIS_MOVE_SECONDS = 1.f;

    engine::Ref<engine::Text> textTime;
    // Its local position is where the timer goes for the last 30 s.
    engine::Ref<engine::Transform> endingPoint;

    void showTime();
    const char* typeName() const override { return "UiSurvivalMapTimer"; }

protected:
    void start() override;

private:
    static engine::Routine countDown(engine::Ref<UiSurvivalMapTimer> self);
    void emphasize();
};
