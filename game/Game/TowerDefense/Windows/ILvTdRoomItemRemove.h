#pragma once
// The removal offer of a tower-defence building: the refund, half of the record's listed gold and
// energy prices, on buttons that are always enabled. Its buttons run the owning window's remove
// action, never a purchase: a tap here takes nothing from the wallet.
#include "Game/TowerDefense/Windows/ILvTdRoomItem.h"

class TdRoomTile;

class ILvTdRoomItemRemove : public ILvTdRoomItem {
public:
    static constexpr std::string_view TYPE_NAME = "ILvTdRoomItemRemove";

    // The window's remove action, bound when the window fills this offer.
    std::function<void()> onRemove;

    // Keeps only the record and the action: no kind (so no limit text) and no energy price, so the
    // button follows the gold price alone.
    void setData(TdRoomItemType type, TdRoomItemAssetPtr asset, std::function<void()> paid, bool upgrade) override;
    // The refund on the price labels.
    void refreshPriceTexts() override;
    void refreshInteractable() override {}
    // The price buttons of this offer remove.
    void onClickButtonBuy() override;

    // Half of each listed price (whole-number halves; a price of 0 or less gives nothing back).
    static RoomItemPrice refundOf(const TdRoomItemAsset& asset);
    // Clears the tile and gives the main player the refund of `asset`; nothing, and no refund,
    // when the tile holds nothing any more. Whether a building was removed.
    static bool removeFromTile(TdRoomTile& tile, const TdRoomItemAsset& asset);

    const char* typeName() const override { return "ILvTdRoomItemRemove"; }
};
