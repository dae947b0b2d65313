#pragma once
// The next-wave timer of a tower-defence run: the seconds to the next wave and its number, grown
// before a wave, and the boss warning before a boss wave.
#include <cstdint>
#include "engine/core/Core.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

class UiTdWaveTimer : public engine::Behaviour {
public:
    static constexpr int32_t WARNING_SECONDS = 10;
    engine::Ref<engine::Text> textTime;
    engine::Ref<engine::Text> textWave;
    engine::Ref<engine::Transform> endingPoint;
    engine::Ref<engine::CanvasGroup> bannerWarning;
    int32_t timeLeft = 0;
    int32_t lastTimeLeft = 0;
    engine::Vector3 homePosition{};

    // One refresh of the 1-s poll.
    void refresh();
    void emphasize(float delay);
    void showBossWarning();
    int32_t warningsShown() const { return warningsShown_; }
    int32_t emphasizeCount() const { return emphasizeCount_; }

    const char* typeName() const override { return "UiTdWaveTimer"; }

protected:
    void start() override;

private:
    static engine::Routine countTime(engine::Ref<UiTdWaveTimer> self);
    int32_t warningsShown_ = 0;
    int32_t emphasizeCount_ = 0;
};
