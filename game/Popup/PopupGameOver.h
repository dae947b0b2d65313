#pragma once
// A game-over window that keeps its place for the modes that use it; its buttons do nothing yet and it
// does not take the back key.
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
