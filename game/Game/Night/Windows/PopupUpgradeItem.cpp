#include "Game/Night/Windows/PopupUpgradeItem.h"

#include "Game/Night/Player.h"
#include "Game/Night/RoomItem.h"
#include "Game/Night/RoomTile.h"
#include "Game/Night/VessimCitadelController.h"
#include "Helper/AnalyticHelper.h"
#include "Kestrum/Utility/EnumNames.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Kestrum/Utility/TUtils.h"
#include "Game/Night/Windows/ILvRoomItemAd.h"
#include "Game/Night/Windows/ILvRoomItemRemove.h"
#include "Popup/RoomItemPopupTemplates.h"
#include "Popup/RoomItemRowTexts.h"

namespace {
RoomItemType typeOf(const engine::Ref<RoomTile>& tile) { return tile ? tile->itemType : RoomItemType::None; }

template <class Row>
Row* placeRow(const std::string& path, engine::Transform* parent) {
    engine::GameObject* go = parent ? engine::Resources::instantiate(path, parent->gameObject()) : nullptr;
    return go ? go->getComponent<Row>() : nullptr;
}
}  // namespace

void PopupUpgradeItem::Open() {
    Popup::Open();
    RoomItemPopupTemplates::holdTaps(this, PopupState::PreOpen);
}

void PopupUpgradeItem::onPopupAction(PopupState action) { RoomItemPopupTemplates::holdTaps(this, action); }

bool PopupUpgradeItem::canShowAdUpgradeItem() const {
    const RoomItemType type = typeOf(roomTile);
    const Player* user = Player::main();
    return (type == RoomItemType::Bed || type == RoomItemType::Door) && user && user->adUpgradeCount <= 0;
}

bool PopupUpgradeItem::isRemovableItem() const {
    const RoomItemType type = typeOf(roomTile);
    return type != RoomItemType::Bed && type != RoomItemType::Door;
}

void PopupUpgradeItem::setData(RoomTile* tile, RoomItemAssetPtr currentAsset, RoomItemAssetPtr nextAsset) {
    roomTile = tile;
    currentItemAsset = std::move(currentAsset);
    nextItemAsset = std::move(nextAsset);
    // A second opening of the live window replaces its rows instead of adding to them.
    for (engine::Component* old : {static_cast<engine::Component*>(upgradeRow_.get()), static_cast<engine::Component*>(adRow_.get())})
        if (old) engine::destroyImmediate(old->gameObject());
    upgradeRow_ = nullptr;
    adRow_ = nullptr;

    const RoomItemType type = typeOf(roomTile);
    engine::Ref<PopupUpgradeItem> self(this);
    if (nextItemAsset) {
        if (ILvRoomItem* row = placeRow<ILvRoomItem>(prefabItem, layout.get())) {
            engine::Ref<ILvRoomItem> rowRef(row);
            row->setData(type, nextItemAsset,
                         [self, rowRef] {
                             PopupUpgradeItem* popup = self.get();
                             const ILvRoomItem* paidRow = rowRef.get();
                             if (popup) popup->applyUpgradePaid(paidRow ? paidRow->priceGold : 0, paidRow ? paidRow->priceEnergy : 0);
                         },
                         true);
            upgradeRow_ = row;
        }
        if (canShowAdUpgradeItem()) {
            if (ILvRoomItemAd* row = placeRow<ILvRoomItemAd>(prefabItemAd, layout.get())) {
                row->setData(type, nextItemAsset,
                             [self] {
                                 if (PopupUpgradeItem* popup = self.get()) popup->applyUpgrade();
                             },
                             true);
                adRow_ = row;
            }
        }
    }
    if (ILvRoomItemRemove* remove = iLvItemRemove.get()) {
        remove->transform()->setAsLastSibling();
        const bool removable = isRemovableItem();
        remove->gameObject()->setActive(removable);
        remove->onRemove = [self] {
            if (PopupUpgradeItem* popup = self.get()) popup->onClickButtonRemove();
        };
        if (removable) remove->setData(type, currentItemAsset, nullptr, true);
    }
}

void PopupUpgradeItem::applyUpgrade() {
    // The ad row costs nothing, so a tile that went up while the window was open simply takes its
    // own next level: the ad watched is not wasted.
    if (RoomTile* tile = roomTile.get(); tile && tile->nextItemAsset) nextItemAsset = tile->nextItemAsset;
    applyUpgradePaid(0, 0);
}

bool PopupUpgradeItem::isStale() const {
    const RoomTile* tile = roomTile.get();
    return tile && nextItemAsset && tile->nextItemAsset && nextItemAsset != tile->nextItemAsset;
}

engine::Routine PopupUpgradeItem::refreshNextFrame(engine::Ref<PopupUpgradeItem> self) {
    // The rows are rebuilt after the pressed row's own callback has returned.
    co_await engine::nextFrame();
    PopupUpgradeItem* popup = self.get();
    RoomTile* tile = popup ? popup->roomTile.get() : nullptr;
    if (!tile || !tile->nextItemAsset) co_return;
    popup->setData(tile, tile->item ? tile->item->itemAsset : popup->currentItemAsset, tile->nextItemAsset);
}

void PopupUpgradeItem::applyUpgradePaid(int64_t paidGold, int32_t paidEnergy) {
    RoomTile* tile = roomTile.get();
    const RoomItemType type = typeOf(roomTile);
    if (isStale()) {
        // The tile went up while the window was open (a door revive, an endless level-up): the row
        // was paid at the old level's price, so the price goes back and the window shows the
        // level the tile offers now, at its own price.
        if (Player* user = Player::main()) RoomItemPurchase::refund(*user, {paidGold, paidEnergy});
        startRoutine(refreshNextFrame(engine::Ref<PopupUpgradeItem>(this)));
        return;
    }
    if (!tile || !RoomItemPurchase::upgradeItem(*tile, nextItemAsset)) {
        // The room fell while the window was open: what was paid goes back.
        if (Player* user = Player::main()) RoomItemPurchase::refund(*user, {paidGold, paidEnergy});
        Close();
        return;
    }
    Close();
    if (auto sound = SoundManager::instance()) {
        if (tile->itemType == RoomItemType::Door) sound->playBuffHeal();
        else sound->playItemUpgrade();
    }
    const int32_t level = tile->level + 1;
    if (VessimCitadelController* night = VessimCitadelController::instance()) night->onUpgradeBuilding(type, level);
    AnalyticHelper::logEventIngameUpgrade(RoomItemRowTexts::ANALYTICS_MODE,
                                          TUtils::FormatString(RoomItemRowTexts::FORMAT_UPGRADE_ITEM_ID, enumName(type), level));
}

void PopupUpgradeItem::onClickButtonRemove() {
    if (RoomTile* tile = roomTile.get(); tile && currentItemAsset) RoomItemPurchase::removeItem(*tile, *currentItemAsset);
    Close();
}
