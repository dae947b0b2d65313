#pragma once
// The ready window of the reaper night: the user's monster and nine survivors to hunt (hero ids drawn
// at random, repeats possible), written into the night controller's run fields. No lent-hero offer:
// ready works at once; it reveals the survivors one by one, counts 4 or 5 seconds and loads the
// night scene. No close button; the back key does nothing.
#include <cstdint>
#include <string_view>

#include "Game/Night/Windows/ReadyWindow.h"

class PopupReadyReaper : public ReadyWindow {
public:
    static constexpr std::string_view TYPE_NAME = "PopupReadyReaper";
    static constexpr std::string_view ACTION_READY = "PopupReadyReaper.onClickButtonReady";
    static constexpr int32_t BOT_COUNT = 9;
    static constexpr float REVEAL_MIN_SECONDS = 1.f;
    static constexpr float REVEAL_MAX_SECONDS = 4.f;
    static constexpr int32_t COUNT_MIN_SECONDS = 4;
    static constexpr int32_t COUNT_MAX_SECONDS = 5;

    PopupReadyReaper();

    // The whole seconds this count runs (drawn when ready is pressed); 0 before.
    int32_t countEnd() const { return countSeconds_; }

    static void registerTemplate();
    const char* typeName() const override { return "PopupReadyReaper"; }

protected:
    void start() override;
    void buildLineUp() override;
};
