#pragma once
// The lobby tutorial's stage choice: its two steps scroll the play page's stage lists (the night
// list to the next night, then the day list to the selected day) and the window closes half a
// second after the day step. The back key does not close it.
#include <string_view>

#include "Kestrum/UI/Popup.h"

class PopupTutorialSelectStage : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupTutorialSelectStage";
    static constexpr float CLOSE_DELAY = 0.5f;

    void onDragListStageNight();
    void onClickListStageDay();
    bool onBackPress() override { return false; }

    static void registerTemplate();
    const char* typeName() const override { return "PopupTutorialSelectStage"; }
};
