#pragma once
// The upgrade window of an upgradable building of the tower-defence room (bed, door, turret,
// energy tower): an offer of the next level at its price, an ad offer for a bed or a door while
// the hero has not yet upgraded by ad this run, and, for a turret or an energy tower, the removal
// offer with its half refund. A destroyed door is never upgraded here: its room stays broken, so a
// new door on it would stand in a room the run already counts as lost to the monsters.
#include <cstdint>
#include <string>
#include <string_view>

#include "Game/TowerDefense/TdRecords.h"
#include "Kestrum/UI/Popup.h"

class ILvTdRoomItem;
class ILvTdRoomItemAd;
class ILvTdRoomItemRemove;
class TdRoomTile;

class PopupUpgradeTdItem : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupUpgradeTdItem";

    // ---- authored ----
    engine::Ref<TdRoomTile> roomTile;
    std::string prefabItem;    // template of the upgrade offer
    std::string prefabItemAd;  // template of the ad offer
    engine::Ref<engine::Transform> layout;
    engine::Ref<ILvTdRoomItemRemove> iLvItemRemove;
    engine::Ref<engine::GameObject> textDoorDestroyed;  // shown in place of the offers

    TdRoomItemAssetPtr nextItemAsset;
    TdRoomItemAssetPtr currentItemAsset;

    void setData(TdRoomTile* tile, TdRoomItemAssetPtr currentAsset, TdRoomItemAssetPtr nextAsset);
    // A bed or a door, and no upgrade by ad taken this run.
    bool canShowAdUpgradeItem() const;
    // Neither a bed nor a door.
    bool isRemovableItem() const;
    // The tile is the door tile of a room whose door was destroyed.
    bool isDestroyedDoor() const;
    // The removal offer's action: clears the tile and refunds half of the current record's prices.
    void onClickButtonRemove();
    // The paid action of the upgrade and ad offers.
    void applyUpgrade();

    ILvTdRoomItem* upgradeItem() const { return upgradeItem_.get(); }
    ILvTdRoomItemAd* adItem() const { return adItem_.get(); }

    void Open() override;
    void onPopupAction(PopupState action) override;
    static void registerTemplate();
    const char* typeName() const override { return "PopupUpgradeTdItem"; }

private:
    // The upgrade itself; `paidBy` (the offer that charged, if any) is refunded when it is refused.
    void applyUpgradePaidBy(const ILvTdRoomItem* paidBy);
    engine::Ref<ILvTdRoomItem> upgradeItem_;
    engine::Ref<ILvTdRoomItemAd> adItem_;
};
