/*
 * Shows the buildable room items in tabs and builds the chosen one on the tile the window was
 * opened for. Rows are made once, at start, each with a callback that leads back to the purchase
 * handler here. Switching tabs only shows or hides whole layouts, so it does not depend on the
 * rows being built yet. The price is already paid when the handler runs, so a build that fails has
 * to refund it.
 */
#include "Popup/PopupRoomItem.h"

#include "Game/Player.h"
#include "Game/RoomTile.h"
#include "Game/VessimCitadelController.h"
#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Popup/ILvRoomItem.h"
#include "Popup/RoomItemPopupTemplates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

void PopupRoomItem::setData(RoomTile* tile) { roomTile = tile; }

void PopupRoomItem::start() { buildRows(); }

void PopupRoomItem::buildRows() {
    if (rowsBuilt_) return;
    rowsBuilt_ = true;
    for (size_t i = 0; i < listTabItemTypes.size(); ++i) {
        // Tabs and layouts are matched by index; a tab with no layout gets no rows.
        engine::Transform* layout = i < listLayoutTab.size() ? listLayoutTab[i].get() : nullptr;
        if (!layout) continue;
        for (RoomItemType type : listTabItemTypes[i].listType) {
            engine::GameObject* go = engine::Resources::instantiate(prefabItem, layout->gameObject());
            ILvRoomItem* row = go ? go->getComponent<ILvRoomItem>() : nullptr;
            if (!row) continue;
            // The row's callback holds a reference, not a bare pointer, so a tap after the window
            // is gone does nothing.
            engine::Ref<PopupRoomItem> self(this);
            row->setData(type, VessimCitadelController::getItemAsset(type, 0),
                         [self, type] {
                             if (PopupRoomItem* popup = self.get()) popup->onClickButtonBuyItem(type);
                         },
                         false);
            rows_.emplace_back(row);
        }
    }
}

// Returns the first match in build order, or null when the type has no row.
ILvRoomItem* PopupRoomItem::rowOf(RoomItemType type) const {
    for (const engine::Ref<ILvRoomItem>& row : rows_)
        if (row && row->itemType == type) return row.get();
    return nullptr;
}

void PopupRoomItem::onEnable() {
    Popup::onEnable();
    selectTab(0);
}

void PopupRoomItem::Open() {
    Popup::Open();
    RoomItemPopupTemplates::holdTaps(this, PopupState::PreOpen);
}

void PopupRoomItem::onPopupAction(PopupState action) { RoomItemPopupTemplates::holdTaps(this, action); }

void PopupRoomItem::onClickTab(int32_t tabIndex) { selectTab(tabIndex); }

void PopupRoomItem::selectTab(int32_t tabIndex) {
    selectedTab_ = tabIndex;
    // A negative index turns into a huge unsigned value and, like one past the end, matches no
    // entry: every layout is then hidden.
    const auto k = static_cast<size_t>(tabIndex);
    // The selected tab shows its negative state and the others their positive one, the reverse of
    // what the name suggests.
    for (size_t i = 0; i < listNodeTab.size(); ++i)
        if (ItemNode* node = listNodeTab[i].get()) node->setPositive(i != k);
    for (size_t i = 0; i < listLayoutTab.size(); ++i)
        if (engine::Transform* layout = listLayoutTab[i].get()) layout->gameObject()->setActive(i == k);
    for (size_t i = 0; i < listTabIcon.size(); ++i)
        if (engine::Image* tabIcon = listTabIcon[i].get())
            tabIcon->setMaterial(i == k ? nullptr : engine::UiMaterial::greyscaleMaterial());
}

void PopupRoomItem::onClickButtonBuyItem(RoomItemType type) {
    RoomTile* tile = roomTile.get();
    Player* user = Player::main();
    // A missing tile stops the test before buildItem is called and is handled like a failed build.
    const bool built = tile && RoomItemPurchase::buildItem(*tile, user, type);
    if (!built) {
        // The room fell (or the tile filled) while the window was open: the price goes back.
        if (ILvRoomItem* row = rowOf(type); row && user) RoomItemPurchase::refund(*user, row->price());
        Close();
        return;
    }
    Close();
    if (auto sound = SoundManager::instance()) sound->playItemBuild();
    if (VessimCitadelController* night = VessimCitadelController::instance()) night->onBuildBuilding(type);
}
