#pragma once
// The value-pack window: packages paid in a game currency (or by a rewarded ad) that can each be
// bought once per local day. A tile bought today shows its bought state until the date changes and
// the tile is made again; the day stamps are compared as plain integers.
#include <string_view>

#include "Popup/ILvPopupValuePack.h"
#include "Kestrum/UI/Popup.h"

class PopupValuePack : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupValuePack";
    static constexpr std::string_view PATH_TILE = "Item/ILvPopupValuePack";

    static void registerTemplates();
    const char* typeName() const override { return "PopupValuePack"; }
};
