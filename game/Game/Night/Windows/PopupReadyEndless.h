#pragma once
// The ready window of an endless night, opened by the endless card of the challenge page once it
// has taken its stamina and set the endless mode. Its line-up is one hidden monster and the user's
// own survivor; an endless night has no bots, so the bot list is emptied and none is shown. As the
// survival ready window it offers a lent hero one second after it opens and ready does nothing until
// the offer is answered either way. Ready reveals the monster 1 to 2 s later, counts 2 or 3 seconds
// and loads the night scene. No close button; the back key does nothing on it.
#include <cstdint>
#include <string_view>

#include "Game/Night/Windows/LentHeroReadyWindow.h"

class PopupReadyEndless : public LentHeroReadyWindow {
public:
    static constexpr std::string_view TYPE_NAME = "PopupReadyEndless";
    static constexpr std::string_view ACTION_READY = "PopupReadyEndless.onClickButtonReady";
    // The monster the endless line-up shows.
    static constexpr int32_t MONSTER_ID = 1;
    static constexpr float REVEAL_MIN_SECONDS = 1.f;
    static constexpr float REVEAL_MAX_SECONDS = 2.f;
    // The count lasts a whole number of seconds drawn from this range, both ends included.
    static constexpr int32_t COUNT_MIN_SECONDS = 2;
    static constexpr int32_t COUNT_MAX_SECONDS = 3;

    PopupReadyEndless();

    // The seconds this opening counts before the night loads (drawn at the ready tap; 0 before).
    int32_t countSeconds() const { return countSeconds_; }

    static void registerTemplate();
    const char* typeName() const override { return "PopupReadyEndless"; }

protected:
    void buildLineUp() override;
};
