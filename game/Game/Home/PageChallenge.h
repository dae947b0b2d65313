#pragma once
// The challenge page of the lobby (the endless and reaper cards). It never shows a red dot.
#include "Game/Home/MenuPageView.h"

class PageChallenge : public MenuPageView {
public:
    bool hasNotification() override { return false; }
    const char* typeName() const override { return "PageChallenge"; }
};
