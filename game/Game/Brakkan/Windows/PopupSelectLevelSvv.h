#pragma once
// The survivor-style run's difficulty list: one row per difficulty (Easy, Normal, Hard), a lock on
// those above the highest one reached. A tap on an unlocked row enters a run of that difficulty.
#include <cstdint>
#include <string_view>

#include "Kestrum/UI/Popup.h"
#include "Game/Brakkan/Windows/ILvSelectLevelSvv.h"
#include "engine/core/Core.h"

class PopupSelectLevelSvv : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupSelectLevelSvv";
    static constexpr std::string_view TEXT_TITLE = "Difficulty";

    // The window's own button handler has nothing to do: each row acts for itself.
    void onClickButton(int32_t id) { (void)id; }
    // Enters a run of the row's difficulty (0-based, Easy first) unless it is locked; the window
    // closes as the scene changes.
    void onClickDifficulty(int32_t index);

    static void registerTemplate();
    const char* typeName() const override { return "PopupSelectLevelSvv"; }
};
