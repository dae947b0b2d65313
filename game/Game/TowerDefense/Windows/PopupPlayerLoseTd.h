#pragma once
// The defeat of a tower-defence run: how long it lasted, how far it got and how many waves
// started, and a small diamond consolation paid once, plainly (followed by an interstitial ad) or
// tripled after a rewarded ad. Paying takes the player home. The back key does nothing here.
#include <cstdint>
#include <string>
#include <string_view>

#include "Kestrum/UI/Popup.h"
#include "engine/ui/Text.h"

class PopupPlayerLoseTd : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupPlayerLoseTd";
    static constexpr std::string_view ACTION_REWARD = "PopupPlayerLoseTd.onClickButtonGetReward";
    static constexpr std::string_view ACTION_REWARD_AD = "PopupPlayerLoseTd.onClickButtonGetRewardAd";
    static constexpr std::string_view TERM_TIME = "td_lose_time";
    static constexpr std::string_view PLACEMENT_REWARD_AD = "td_lose_reward_x3";
    static constexpr std::string_view ITEM_TYPE = "td_lose";
    static constexpr int32_t REWARD_PLAIN = 1;
    static constexpr int32_t REWARD_AD = 3;

    struct RunTime {
        int32_t minutes = 0;
        int32_t seconds = 0;
        int32_t percent = 0;
        bool operator==(const RunTime&) const = default;
    };
    // A run lost after `elapsed` seconds on a map of `waveCount` waves: the share runs 1 to 99 %.
    static RunTime runTime(float elapsed, int32_t waveCount);
    static std::string formatTime(const RunTime& time);

    engine::Ref<engine::Text> textTime;
    engine::Ref<engine::Text> textWave;
    bool isRewardClaimed = false;

    void onClickButtonGetReward();
    void onClickButtonGetRewardAd();
    void onRewardedAdWatched();
    bool onBackPress() override { return false; }

    static void registerTemplate();
    const char* typeName() const override { return "PopupPlayerLoseTd"; }

protected:
    void start() override;

private:
    void claimReward(int32_t amount);
};
