/*
 * Fills the window for one building and carries out the upgrade or removal picked there. setData
 * places a priced offer, and sometimes an ad offer, for the next record, and sets up the removal
 * row with the current one. Both upgrade offers end in applyUpgradePaidBy, which checks the tile
 * again because the room can change while the window is open. A priced offer passes itself along
 * so that a refused upgrade can return its charge.
 */
#include "Game/TowerDefense/Windows/PopupUpgradeTdItem.h"

#include "Game/TowerDefense/TdController.h"
#include "Game/TowerDefense/TdPlayer.h"
#include "Game/TowerDefense/TdRoom.h"
#include "Game/TowerDefense/TdRoomTile.h"
#include "Helper/AnalyticHelper.h"
#include "Kestrum/Utility/EnumNames.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Kestrum/Utility/TUtils.h"
#include "Game/TowerDefense/Windows/ILvTdRoomItemAd.h"
#include "Game/TowerDefense/Windows/ILvTdRoomItemRemove.h"
#include "Popup/PopupKit.h"
#include "Popup/RoomItemPopupTemplates.h"
#include "Popup/TdRoomItemTexts.h"

namespace {
TdRoomItemType typeOf(const engine::Ref<TdRoomTile>& tile) { return tile ? tile->itemType : TdRoomItemType::None; }

// Yields null without a parent, an instance or the wanted component; setData then leaves that
// offer out.
template <class Offer>
Offer* placeOffer(const std::string& path, engine::Transform* parent) {
    engine::GameObject* go = parent ? engine::Resources::instantiate(path, parent->gameObject()) : nullptr;
    return go ? go->getComponent<Offer>() : nullptr;
}
}  // namespace

void PopupUpgradeTdItem::Open() {
    Popup::Open();
    RoomItemPopupTemplates::holdTaps(this, PopupState::PreOpen);
}

void PopupUpgradeTdItem::onPopupAction(PopupState action) { RoomItemPopupTemplates::holdTaps(this, action); }

bool PopupUpgradeTdItem::canShowAdUpgradeItem() const {
    const TdRoomItemType type = typeOf(roomTile);
    const TdPlayer* hero = TdPlayer::main();
    // The count is kept on the hero, not on the building, so bed and door share the one ad
    // upgrade.
    return (type == TdRoomItemType::Bed || type == TdRoomItemType::Door) && hero && hero->adUpgradeCount() <= 0;
}

bool PopupUpgradeTdItem::isRemovableItem() const {
    const TdRoomItemType type = typeOf(roomTile);
    // Without a tile the kind is None, which passes as removable; onClickButtonRemove checks the
    // tile again before clearing.
    return type != TdRoomItemType::Bed && type != TdRoomItemType::Door;
}

bool PopupUpgradeTdItem::isDestroyedDoor() const {
    const TdRoomTile* tile = roomTile.get();
    const TdRoom* room = tile ? tile->room.get() : nullptr;
    // A broken room alone is not enough: the tile must be the room's door, so other buildings
    // there can still be upgraded.
    return room && room->isBroken() && room->tileDoor.get() == tile;
}

void PopupUpgradeTdItem::setData(TdRoomTile* tile, TdRoomItemAssetPtr currentAsset, TdRoomItemAssetPtr nextAsset) {
    roomTile = tile;
    currentItemAsset = std::move(currentAsset);
    nextItemAsset = std::move(nextAsset);
    // A second filling of the live window replaces its offers instead of adding to them.
    for (engine::Component* old : {static_cast<engine::Component*>(upgradeItem_.get()), static_cast<engine::Component*>(adItem_.get())})
        if (old) engine::destroyImmediate(old->gameObject());
    // Cleared because a destroyed door or a missing next record places no new offers below, and
    // the old references would remain.
    upgradeItem_ = nullptr;
    adItem_ = nullptr;

    const TdRoomItemType type = typeOf(roomTile);
    const bool destroyedDoor = isDestroyedDoor();
    if (engine::GameObject* notice = textDoorDestroyed.get()) notice->setActive(destroyedDoor);
    engine::Ref<PopupUpgradeTdItem> self(this);
    if (nextItemAsset && !destroyedDoor) {
        if (ILvTdRoomItem* offer = placeOffer<ILvTdRoomItem>(prefabItem, layout.get())) {
            engine::Ref<ILvTdRoomItem> offerRef(offer);
            offer->setData(type, nextItemAsset,
                           [self, offerRef] {
                               if (PopupUpgradeTdItem* popup = self.get()) popup->applyUpgradePaidBy(offerRef.get());
                           },
                           true);
            upgradeItem_ = offer;
        }
        if (canShowAdUpgradeItem()) {
            if (ILvTdRoomItemAd* offer = placeOffer<ILvTdRoomItemAd>(prefabItemAd, layout.get())) {
                offer->setData(type, nextItemAsset,
                               [self] {
                                   if (PopupUpgradeTdItem* popup = self.get()) popup->applyUpgrade();
                               },
                               true);
                adItem_ = offer;
            }
        }
    }
    if (ILvTdRoomItemRemove* remove = iLvItemRemove.get()) {
        // Done after the offers are placed, so that under a shared parent the removal row comes
        // last.
        remove->transform()->setAsLastSibling();
        const bool removable = isRemovableItem();
        remove->gameObject()->setActive(removable);
        remove->onRemove = [self] {
            if (PopupUpgradeTdItem* popup = self.get()) popup->onClickButtonRemove();
        };
        // The refund is taken from the current record, not from the next one that the upgrade
        // offers use.
        if (removable) remove->setData(type, currentItemAsset, nullptr, true);
    }
}

// The ad path passes no offer, as there is no gold or energy to give back.
void PopupUpgradeTdItem::applyUpgrade() { applyUpgradePaidBy(nullptr); }

void PopupUpgradeTdItem::applyUpgradePaidBy(const ILvTdRoomItem* paidBy) {
    TdRoomTile* tile = roomTile.get();
    const TdRoomItemType type = typeOf(roomTile);
    if (!tile || !nextItemAsset || tile->isEmpty() || isDestroyedDoor()) {
        // The door fell (or the building went) while the window was open: nothing is upgraded and
        // what was paid goes back.
        if (paidBy) paidBy->giveBackCharge();
        if (isDestroyedDoor())
            if (CanvasGlobal* canvas = CanvasGlobal::instance())
                canvas->showToast(PopupKit::localizedOr(TdRoomItemTexts::DOOR_DESTROYED.key, TdRoomItemTexts::DOOR_DESTROYED.fallback),
                                  TdRoomItemTexts::TOAST_SECONDS);
        Close();
        return;
    }
    tile->upgradeItem(nextItemAsset);
    Close();
    if (auto sound = SoundManager::instance()) sound->playItemUpgrade();
    // Read after upgradeItem and reported one higher than the tile counts: a tile now at level 1
    // is reported as 2.
    const int32_t level = tile->level + 1;
    if (TdController* c = TdController::instance().get()) c->onUpgradeBuilding(type, level);
    AnalyticHelper::logEventIngameUpgrade(TdRoomItemTexts::ANALYTICS_MODE,
                                          TUtils::FormatString(RoomItemRowTexts::FORMAT_UPGRADE_ITEM_ID, enumName(type), level));
}

void PopupUpgradeTdItem::onClickButtonRemove() {
    // removeFromTile checks for an empty tile itself, so a building that is already gone brings no
    // refund; the window closes either way.
    if (TdRoomTile* tile = roomTile.get(); tile && currentItemAsset) ILvTdRoomItemRemove::removeFromTile(*tile, *currentItemAsset);
    Close();
}
