#pragma once
// The countdown to the next wave of an endless night, with the number of waves so far, refreshed
// once a second of scaled engine time. When the night clock starts it is emphasised (moved to its
// emphasised place and doubled for 5 s); it is emphasised again for 14 s as the countdown passes
// 10 s, and before every third wave (the warning waves) the warning banner flashes then (the night
// itself opens the buff window 5 s before those waves). Outside an endless night it removes its own
// object and the banner's.
//
// Through the preparation it shows the time left to the first wave, which comes as the clock starts.
//
// The countdown is sampled once a second of engine time, which drifts against the night clock and
// now and then skips one of its seconds: each mark is taken when the countdown passes it (the last
// sample above it, this one at or below), never only when a sample lands on it.
#include <cstdint>
#include <string_view>

#include "engine/core/Core.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

class UiDirectorEndlessTimer : public engine::Behaviour {
public:
    static constexpr float EMPHASIS_MOVE_SECONDS = 1.f;
    static constexpr float EMPHASIS_SCALE = 2.f;
    static constexpr float START_HOLD_SECONDS = 5.f;
    static constexpr int32_t EMPHASIS_MARK_SECONDS = 10;
    static constexpr float EMPHASIS_HOLD_SECONDS = 14.f;
    static constexpr float BANNER_FADE_SECONDS = 0.5f;
    static constexpr float BANNER_HOLD_SECONDS = 5.f;
    // Minutes and seconds to the next wave.
    static constexpr std::string_view FORMAT_TIMER = "{0:00}:{1:00}";

    engine::Ref<engine::Text> textTime;
    engine::Ref<engine::Text> textWave;
    // Its local position is where the timer goes while emphasised.
    engine::Ref<engine::Transform> endingPoint;
    engine::Ref<engine::CanvasGroup> bannerWarning;

    int32_t remainingSeconds() const { return remainingSeconds_; }
    int32_t lastRemainingSeconds() const { return lastRemainingSeconds_; }
    // The one-second step of the routine: sample the countdown, show it and take the marks it passed.
    void tick();
    // Before the night clock starts: the time left to the first wave (the preparation's) and the
    // waves so far.
    void showPreparation();
    // Moves to the emphasised place and doubles, then after `hold` seconds goes back.
    void emphasize(float hold);

    const char* typeName() const override { return "UiDirectorEndlessTimer"; }

protected:
    void start() override;

private:
    static engine::Routine countDown(engine::Ref<UiDirectorEndlessTimer> self);
    void flashBanner();

    int32_t remainingSeconds_ = 0;
    int32_t lastRemainingSeconds_ = 0;
    engine::Vector3 homePosition_{};
};
