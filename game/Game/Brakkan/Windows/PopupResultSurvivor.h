#pragma once
// The result of a Brakkan run: time survived, gold, level and kills, and the reward they make in
// diamonds (whole(level x 0.2) + 1 + kills / 500 + gold), taken once, or three times over after a
// rewarded ad. The reward is put aside in the stored preferences when the window opens, so a run
// cut off while its result shows is credited at the next start, and taking it clears that in the
// same save that credits it: it reaches the balance exactly once. Playing again takes the plain
// reward first.
#include <cstdint>
#include <string_view>

#include "Kestrum/UI/Popup.h"
#include "Kestrum/Utility/SessionRecorder.h"

namespace engine {
class Text;
class CanvasGroup;
}  // namespace engine
class ItemNode;

class PopupResultSurvivor : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupResultSurvivor";
    static constexpr std::string_view AD_ITEM_ID = "survivor_result_x3";
    static constexpr std::string_view ITEM_TYPE = "survivor_result";
    static constexpr int32_t AD_MULTIPLIER = 3;
    static constexpr std::string_view ACTION_GET_REWARD = "PopupResultSurvivor.onClickButtonGetReward";
    static constexpr std::string_view ACTION_GET_REWARD_AD = "PopupResultSurvivor.onClickButtonGetRewardAd";
    static constexpr std::string_view ACTION_PLAY_AGAIN = "PopupResultSurvivor.onClickButtonPlayAgain";

    engine::Ref<engine::Text> textSurvived, textGoldCollected, textLevelReached, textEnemiesDefeated;
    engine::Ref<ItemNode> nodeWinLose;
    engine::Ref<engine::Text> textGoldRewardLevel, textGoldRewardKilled, textTotalGoldEarned;
    engine::Ref<engine::CanvasGroup> groupRewardLevel, groupRewardKilled, groupTotalGold;

    // whole(level x 0.2) + 1 + kills / 500 + gold, held at the int32 limit.
    static int32_t computeReward(float level, int32_t killedCount, int32_t goldEarned);
    // Hands a result to the window the controller opened; with no window the reward is still owed
    // in the reward journal, to be credited at the next start.
    static void takeResult(Popup* window, GameResult result);
    // What the start-up does (RewardJournal::finishPending), for the tests of this window.
    static void creditPendingReward();
    // The diamonds owed or still to credit in the journal.
    static int32_t pendingReward();

    void setData(GameResult gameResult);
    bool hasData() const { return hasData_; }
    bool isRewardTaken() const { return isRewardTaken_; }
    int32_t totalReward() const { return totalReward_; }
    GameResult gameResult() const { return gameResult_; }
    void onClickButtonGetReward();
    void onClickButtonGetRewardAd();
    void onClickButtonPlayAgain();
    bool onBackPress() override { return false; }
    void Open() override;

    static void registerTemplate();
    const char* typeName() const override { return "PopupResultSurvivor"; }

private:
    // Credits m x the reward (once) without leaving the scene.
    bool creditReward(int32_t multiplier);
    void grantReward(int32_t multiplier);
    void reveal(engine::CanvasGroup* group);

    bool isRewardTaken_ = false;
    bool hasData_ = false;
    int32_t totalReward_ = 0;
    GameResult gameResult_ = GameResult::None;
};
