/*
 * The tower-defence counterpart of the random item offer: it fills choices with drawn item types
 * and ad flags, and puts the chosen item on a random empty tile of the hero's room. Unlike in the
 * night's offer, a choice does not place the item itself but passes its type to the window, whose
 * taken_ flag lets one choice through however many clicks or video rewards arrive.
 */
#include "Popup/PopupGetRandomTdItem.h"

#include "Game/TowerDefense/TdController.h"
#include "Game/TowerDefense/TdPlayer.h"
#include "Game/TowerDefense/TdRoom.h"
#include "Game/TowerDefense/TdRoomTile.h"
#include "Helper/AdHelper.h"
#include "Helper/GameplayHelper.h"
#include "Kestrum/Utility/CollectionX.h"
#include "Popup/ILvTdRoomItem.h"
#include "Popup/PopupGetRandomItem.h"
#include "Popup/RoomItemPopupTemplates.h"
#include "Popup/TdRoomItemTexts.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// ---- one choice -------------------------------------------------------------------------------------

void ILvGetRandomTdItem::setData(TdRoomItemType type, const TdRoomItemAssetPtr& asset, bool isAdItem) {
    itemType = type;
    // Without an asset the icon and name stay as built, but the type and the ad marker are still
    // set, so the choice can be taken.
    if (asset) {
        if (engine::Image* i = icon.get()) i->setSprite(asset->preview);
        if (engine::Text* t = textName.get()) t->setText(ILvTdRoomItem::localizedName(type, *asset));
    }
    if (engine::GameObject* marker = iconAd.get()) marker->setActive(isAdItem);
}

bool ILvGetRandomTdItem::needsAd() const {
    const engine::GameObject* marker = iconAd.get();
    return marker && marker->activeSelf();
}

void ILvGetRandomTdItem::onClick() {
    // Stops before the ad check, so a choice without an item never starts a video.
    if (itemType == TdRoomItemType::None) return;
    if (!needsAd()) {
        takeItem();
        return;
    }
    // The callback may come after the window is destroyed; the Ref then yields null and the reward
    // places nothing.
    engine::Ref<ILvGetRandomTdItem> self(this);
    AdHelper::showRewardedVideoValidated(TdRoomItemTexts::AD_RANDOM_ITEM,
                                         [self] {
                                             if (ILvGetRandomTdItem* choice = self.get()) choice->takeItem();
                                         },
                                         nullptr);
}

void ILvGetRandomTdItem::takeItem() {
    // The window is reached through its instance, so with no offer alive the call has no effect.
    if (PopupGetRandomTdItem* offer = PopupGetRandomTdItem::instance()) offer->takeItem(itemType);
}

// ---- the offer --------------------------------------------------------------------------------------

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
    std::vector<bool> flags = PopupGetRandomItem::adFlags(engine::Random::value());
    CollectionX::shuffle(flags);
    const TdController* c = TdController::instance().get();
    for (size_t i = 0; i < listUiItem.size() && i < types.size() && i < flags.size(); ++i)
        if (ILvGetRandomTdItem* choice = listUiItem[i].get())
            choice->setData(types[i], c ? c->getItemAsset(types[i], 0) : nullptr, flags[i]);
}

void PopupGetRandomTdItem::takeItem(TdRoomItemType type) {
    if (taken_) return;
    // Set before Close() and before any lookup, so a second choice is ignored even while the
    // window is still closing.
    taken_ = true;
    Close();
    TdPlayer* hero = TdPlayer::main();
    TdRoom* room = hero ? hero->room() : nullptr;
    // The offer is already closed here: with no hero, room or empty tile the choice is used up and
    // no item is placed.
    if (!room) return;
    if (TdRoomTile* tile = room->getRandomEmptyTile()) tile->initItem(hero, type, 0);
}
