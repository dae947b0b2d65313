#pragma once
// The loss of a night (the user's survivor died): the share of the rewards earned, and how long
// the user held out with the share of the night that makes. A survival night reckons the share
// from its length; the endless night from 900 s, and shows the wave reached.
#include <cstdint>
#include <string>
#include <string_view>

#include "Game/Night/Windows/PopupResultNight.h"

class PopupPlayerLose : public PopupResultNight {
public:
    static constexpr std::string_view TYPE_NAME = "PopupPlayerLose";
    static constexpr std::string_view TERM_TIME = "result_time_survived";
    static constexpr float ENDLESS_SHARE_SECONDS = 900.f;

    struct TimeSurvived {
        int32_t minutes = 0;
        int32_t seconds = 0;
        int32_t percent = 0;
        bool operator==(const TimeSurvived&) const = default;
    };
    // A survival night of `duration` seconds lost after `elapsed` seconds.
    static TimeSurvived survivalTime(float elapsed, float duration);
    // An endless (or Christmas) night lost after `elapsed` seconds.
    static TimeSurvived endlessTime(float elapsed);
    static std::string formatTime(const TimeSurvived& time);

    engine::Ref<engine::Text> textTime;
    engine::Ref<engine::GameObject> groupEndlessWave;
    engine::Ref<engine::Text> textEndlessWave;

    static void registerTemplate();
    const char* typeName() const override { return "PopupPlayerLose"; }

protected:
    void init() override;
};
