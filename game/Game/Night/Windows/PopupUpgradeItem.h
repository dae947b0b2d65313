#pragma once
// The upgrade window of an upgradable item of the user's room (bed, door, turret, energy tower):
// an upgrade row at the next level's price, an ad row for a bed or a door while the user has not
// yet upgraded by ad this night, and, for a turret or an energy tower, the removal row with its
// half refund.
#include <cstdint>
#include <string>
#include <string_view>

#include "Records/RoomItemAsset.h"
#include "Kestrum/UI/Popup.h"

class ILvRoomItem;
class ILvRoomItemAd;
class ILvRoomItemRemove;
class RoomTile;

class PopupUpgradeItem : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupUpgradeItem";

    // ---- authored ----
    std::string prefabItem;    // template of the upgrade row
    std::string prefabItemAd;  // template of the ad row
    engine::Ref<engine::Transform> layout;
    engine::Ref<ILvRoomItemRemove> iLvItemRemove;

    engine::Ref<RoomTile> roomTile;
    RoomItemAssetPtr nextItemAsset;
    RoomItemAssetPtr currentItemAsset;

    void setData(RoomTile* tile, RoomItemAssetPtr currentAsset, RoomItemAssetPtr nextAsset);
    // A bed or a door, and no upgrade by ad taken this night.
    bool canShowAdUpgradeItem() const;
    // Neither a bed nor a door.
    bool isRemovableItem() const;
    // The removal row's action: clears the tile and refunds half of the current record's prices.
    void onClickButtonRemove();
    // The paid action of the upgrade and ad rows.
    void applyUpgrade();

    ILvRoomItem* upgradeRow() const { return upgradeRow_.get(); }
    ILvRoomItemAd* adRow() const { return adRow_.get(); }

    void Open() override;
    void onPopupAction(PopupState action) override;
    static void registerTemplate();
    const char* typeName() const override { return "PopupUpgradeItem"; }

    // The tile's level changed since the rows were made: the record shown is no longer its next.
    bool isStale() const;

private:
    static engine::Routine refreshNextFrame(engine::Ref<PopupUpgradeItem> self);
    // The upgrade itself; a refused one gives `paid` back.
    void applyUpgradePaid(int64_t paidGold, int32_t paidEnergy);
    engine::Ref<ILvRoomItem> upgradeRow_;
    engine::Ref<ILvRoomItemAd> adRow_;
};
