#pragma once
// The win of a survival night: the rewards in full, the kill and night achievements, the stage
// marked fully cleared, and a title naming how the night was won. Opened after a tower-defence win
// too: there it credits nothing of a night and names the level cleared.
#include <string_view>

#include "Game/Shared/WinningReason.h"
#include "Game/Night/Windows/PopupResultNight.h"

class PopupPlayerWin : public PopupResultNight {
public:
    static constexpr std::string_view TYPE_NAME = "PopupPlayerWin";
    static constexpr std::string_view TERM_DEFEATED = "result_sr_defeated";
    static constexpr std::string_view TERM_EVADED = "result_evaded_sr";
    static constexpr std::string_view TERM_TD_LEVEL = "result_td_level_cleared";

    engine::Ref<engine::Text> textWin;

    void setWinningReason(WinningReason reason);
    WinningReason winningReason() const { return winningReason_; }
    // Whether the window reports a night (false after a tower-defence win).
    bool isNightResult() const { return isNightResult_; }

    static void registerTemplate();
    const char* typeName() const override { return "PopupPlayerWin"; }

protected:
    void init() override;

private:
    WinningReason winningReason_ = WinningReason::DefeatBosses;
    bool isNightResult_ = false;
};
