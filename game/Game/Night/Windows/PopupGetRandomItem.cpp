/*
 * Fills the random-item offer and builds the picked kind in the user's room. Types and ad flags
 * are drawn separately and paired by index.
 */
#include "Game/Night/Windows/PopupGetRandomItem.h"

#include "Game/Night/Player.h"
#include "Game/Night/Room.h"
#include "Game/Night/RoomTile.h"
#include "Game/Night/VessimCitadelController.h"
#include "Helper/GameplayHelper.h"
#include "Popup/RoomItemPopupTemplates.h"

void PopupGetRandomItem::awake() { instance_ = this; }

void PopupGetRandomItem::Open() {
    Popup::Open();
    // Covers the PreOpen state by hand; other states arrive through onPopupAction.
    RoomItemPopupTemplates::holdTaps(this, PopupState::PreOpen);
}

void PopupGetRandomItem::onPopupAction(PopupState action) { RoomItemPopupTemplates::holdTaps(this, action); }

void PopupGetRandomItem::start() {
    instance_ = this;
    const std::vector<RoomItemType> types = GameplayHelper::getListTypeForTalentRandomItem();
    const std::vector<bool> flags = RandomItemChoice::drawAdFlags();
    // The shortest list sets the end: with 3 entries and 2 types, the third entry stays unfilled.
    for (size_t i = 0; i < listUiItem.size() && i < types.size() && i < flags.size(); ++i)
        if (ILvGetRandomItem* entry = listUiItem[i].get())
            entry->setData(types[i], VessimCitadelController::getItemAsset(types[i], 0), flags[i]);
}

void PopupGetRandomItem::takeItem(RoomItemType type) {
    // Closes before the room is checked, so the offer is used up even when no tile is empty.
    if (PopupGetRandomItem* offer = instance()) offer->Close();
    Player* user = Player::main();
    Room* room = user ? user->room.get() : nullptr;
    if (!room) return;
    if (RoomTile* tile = room->getRandomEmptyTile()) tile->initItem(user, type, 0);
}
