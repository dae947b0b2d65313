/*
 * Fills the choice rows with building kinds, level-0 records and ad flags when the window starts,
 * then builds the kind that takeItem receives. The taken_ flag limits a window to one choice, and
 * the window closes before a tile is looked up.
 */
#include "Game/TowerDefense/Windows/PopupGetRandomTdItem.h"

#include "Game/TowerDefense/TdController.h"
#include "Game/TowerDefense/TdPlayer.h"
#include "Game/TowerDefense/TdRoom.h"
#include "Game/TowerDefense/TdRoomTile.h"
#include "Helper/GameplayHelper.h"
#include "Popup/RoomItemPopupTemplates.h"

void PopupGetRandomTdItem::awake() { instance_ = this; }

void PopupGetRandomTdItem::Open() {
    Popup::Open();
    RoomItemPopupTemplates::holdTaps(this, PopupState::PreOpen);
}

void PopupGetRandomTdItem::onPopupAction(PopupState action) { RoomItemPopupTemplates::holdTaps(this, action); }

void PopupGetRandomTdItem::start() {
    instance_ = this;
    const std::vector<TdRoomItemType> types = GameplayHelper::getListTypeForTalentRandomTdItem();
    // The same rule as the night's offer: one ad choice, one ad choice 4 times in 10, one free.
    const std::vector<bool> flags = RandomItemChoice::drawAdFlags();
    const TdController* c = TdController::instance().get();
    // Ends at the shortest of the three lists, so rows beyond it are not filled. Without a
    // controller a row gets its kind with a null record.
    for (size_t i = 0; i < listUiItem.size() && i < types.size() && i < flags.size(); ++i)
        if (ILvGetRandomTdItem* choice = listUiItem[i].get())
            choice->setData(types[i], c ? c->getItemAsset(types[i], 0) : nullptr, flags[i]);
}

void PopupGetRandomTdItem::takeItem(TdRoomItemType type) {
    if (taken_) return;
    // Set before the room lookup, so the choice is spent even when there is no hero, room or empty
    // tile to build on.
    taken_ = true;
    Close();
    TdPlayer* hero = TdPlayer::main();
    TdRoom* room = hero ? hero->room() : nullptr;
    if (!room) return;
    if (TdRoomTile* tile = room->getRandomEmptyTile()) tile->initItem(hero, type, 0);
}
