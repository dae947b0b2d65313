#pragma once
// The ready window of a survival night entered without a hero of its own. It shows the coming
// night's line-up: each monster kind of the stage once, in the order they first come, and one
// entry per survivor (the user's and the bots'). It draws the heroes the bots play and writes
// them, with the user's hero, into the night controller's run fields. One second after it opens it
// offers a lent hero for this night (PopupTryCharacter); ready does nothing until that offer has
// been answered either way. Ready reveals the hidden entries one by one, counts five seconds and
// loads the night scene. The window has no close button and ignores the back key.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Records/StageAssetNight.h"
#include "Game/Night/Windows/LentHeroReadyWindow.h"

class PopupReady : public LentHeroReadyWindow {
public:
    static constexpr std::string_view TYPE_NAME = "PopupReady";
    static constexpr std::string_view ACTION_READY = "PopupReady.onClickButtonReady";
    static constexpr float REVEAL_MIN_SECONDS = 1.f;
    static constexpr float REVEAL_MAX_SECONDS = 4.f;
    static constexpr int32_t COUNT_SECONDS = 5;

    PopupReady();

    // The distinct monster ids of a stage, in the order of their first timer.
    static std::vector<int32_t> distinctBossIds(const StageAssetNight& stage);

    static void registerTemplate();
    const char* typeName() const override { return "PopupReady"; }

protected:
    void buildLineUp() override;
};
