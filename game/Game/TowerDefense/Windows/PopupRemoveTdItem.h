#pragma once
// The removal window of a tower-defence building that has no next level: one removal offer whose
// button clears the tile and refunds half of the record's gold and energy prices.
#include <string_view>

#include "Game/TowerDefense/TdRecords.h"
#include "Kestrum/UI/Popup.h"

class ILvTdRoomItemRemove;
class TdRoomTile;

class PopupRemoveTdItem : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupRemoveTdItem";

    TdRoomItemAssetPtr itemAsset;
    engine::Ref<TdRoomTile> roomTile;
    engine::Ref<ILvTdRoomItemRemove> iLvItemRemove;

    void setData(TdRoomTile* tile, TdRoomItemAssetPtr asset);
    void onClickButtonRemove();

    void Open() override;
    void onPopupAction(PopupState action) override;
    static void registerTemplate();
    const char* typeName() const override { return "PopupRemoveTdItem"; }
};
