#pragma once
// The end of a reaper night where the user's monster died: the rewards, shown and credited.
#include <string_view>

#include "Game/Night/Windows/PopupResultNight.h"

class PopupReaperLose : public PopupResultNight {
public:
    static constexpr std::string_view TYPE_NAME = "PopupReaperLose";

    static void registerTemplate();
    const char* typeName() const override { return "PopupReaperLose"; }

protected:
    void init() override;
};
