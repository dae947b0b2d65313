#pragma once
// The removal row: the refund of removing an item, half of the record's listed gold and energy
// prices, on buttons that are always enabled. Its button runs the owning window's remove action,
// never a purchase: a tap here takes nothing from the wallet.
#include "Game/Night/Windows/ILvRoomItem.h"

class ILvRoomItemRemove : public ILvRoomItem {
public:
    static constexpr std::string_view TYPE_NAME = "ILvRoomItemRemove";

    // The window's remove handler, bound when the window builds this row.
    std::function<void()> onRemove;

    // Keeps only the record and the action (no type, so no discount applies).
    void setData(RoomItemType type, RoomItemAssetPtr asset, std::function<void()> paid, bool upgrade) override;
    // Half of each listed price.
    void showPrices() override;
    void refreshBuyable() override {}
    // The price buttons of this row remove.
    void onClickButtonBuy() override;

    const char* typeName() const override { return "ILvRoomItemRemove"; }
};
