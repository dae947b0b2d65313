#pragma once
// Two small windows that keep their place for the modes that use them: a game-over window whose
// buttons do nothing yet, and a status banner that slides in from above the screen, holds, leaves
// through the bottom and closes itself 2.5 s after its text is set. Neither takes the back key.
#include <string>
#include <string_view>

#include "Kestrum/UI/Popup.h"
#include "engine/ui/Text.h"

class PopupGameOver : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupGameOver";
    static constexpr std::string_view ACTION_HOME = "PopupGameOver.onClickButtonHome";
    static constexpr std::string_view ACTION_RESTART = "PopupGameOver.onClickButtonRestart";

    engine::Ref<engine::Text> coinRewardAmount;
    engine::Ref<engine::GameObject> touchLocked;

    void onClickButtonHome() {}
    void onClickButtonRestart() {}
    bool onBackPress() override { return false; }

    // Opens a fresh copy under the global canvas (the canvas has no show operation for it).
    static PopupGameOver* show();
    static void registerTemplate();
    const char* typeName() const override { return "PopupGameOver"; }
};

class PopupPuzzleTargetStatus : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupPuzzleTargetStatus";
    static constexpr float OFFSET = 300;
    static constexpr float WAIT_BEFORE = 0.5f;
    static constexpr float MOVE_SECONDS = 1.f;
    static constexpr float HOLD_SECONDS = 0.7f;
    static constexpr float LEAVE_SECONDS = 0.3f;

    engine::Ref<engine::Transform> container;
    engine::Ref<engine::Text> textStatus;

    void setStatus(const std::string& status);
    bool onBackPress() override { return false; }

    // Opens the banner through the global canvas with the status set; none without a canvas.
    static PopupPuzzleTargetStatus* show(const std::string& status);
    static void registerTemplate();
    const char* typeName() const override { return "PopupPuzzleTargetStatus"; }

private:
    void doAnimation();
};
