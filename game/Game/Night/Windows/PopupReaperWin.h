#pragma once
// The end of a reaper night where every survivor of the night fell to the user's monster: the rewards, shown and credited.
#include <string_view>

#include "Game/Night/Windows/PopupResultNight.h"

class PopupReaperWin : public PopupResultNight {
public:
    static constexpr std::string_view TYPE_NAME = "PopupReaperWin";

    static void registerTemplate();
    const char* typeName() const override { return "PopupReaperWin"; }

protected:
    void init() override;
};
