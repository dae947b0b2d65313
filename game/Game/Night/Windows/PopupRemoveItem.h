#pragma once
// The removal window of an item of the user's room that has no next level: one removal row whose
// button clears the tile and refunds half of the record's gold and energy prices.
#include <string_view>

#include "Records/RoomItemAsset.h"
#include "Kestrum/UI/Popup.h"

class ILvRoomItemRemove;
class RoomTile;

class PopupRemoveItem : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupRemoveItem";

    RoomItemAssetPtr itemAsset;
    engine::Ref<RoomTile> roomTile;
    engine::Ref<ILvRoomItemRemove> iLvItemRemove;

    void setData(RoomTile* tile, RoomItemAssetPtr asset);
    void onClickButtonRemove();

    void Open() override;
    void onPopupAction(PopupState action) override;
    static void registerTemplate();
    const char* typeName() const override { return "PopupRemoveItem"; }
};
