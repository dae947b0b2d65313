#pragma once
// The shop page of the lobby: the base page as it is.
#include "Game/Home/MenuPageView.h"

class PageShop : public MenuPageView {
public:
    const char* typeName() const override { return "PageShop"; }
};
