/*
 * Offers a few room items of which the player takes one, some of them only after a rewarded video.
 * start draws the item types, shuffles which choices need an ad and fills the entries; a click
 * then leads to takeItem directly or through the video. takeItem closes the offer and puts the
 * item on a random empty tile of the main player's room.
 */
#include "Popup/PopupGetRandomItem.h"

#include "Game/Night/Player.h"
#include "Game/Night/Room.h"
#include "Game/Night/RoomTile.h"
#include "Game/Night/VessimCitadelController.h"
#include "Helper/AdHelper.h"
#include "Helper/GameplayHelper.h"
#include "Kestrum/Utility/CollectionX.h"
#include "Popup/RoomItemPopupTemplates.h"
#include "Popup/RoomItemRowTexts.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// ---- one choice -------------------------------------------------------------------------------------

void ILvGetRandomItem::setData(RoomItemType type, const RoomItemAssetPtr& asset, bool ad) {
    itemType = type;
    if (asset) {
        if (engine::Image* i = icon.get()) i->setSprite(asset->preview);
        if (engine::Text* t = textName.get()) t->setText(GameplayHelper::getRoomItemLocalizedName(*asset));
    }
    if (engine::GameObject* marker = iconAd.get()) marker->setActive(ad);
}

bool ILvGetRandomItem::needsAd() const {
    // The marker's active state is the only record of whether this choice needs an ad; a choice
    // without a marker counts as free.
    const engine::GameObject* marker = iconAd.get();
    return marker && marker->activeSelf();
}

void ILvGetRandomItem::onClick() {
    if (!needsAd()) {
        takeItem();
        return;
    }
    // The video can outlast the window, so the reward callback looks the choice up again and does
    // nothing if it is gone.
    engine::Ref<ILvGetRandomItem> self(this);
    AdHelper::showRewardedVideoValidated(RoomItemRowTexts::AD_RANDOM_ITEM,
                                         [self] {
                                             if (ILvGetRandomItem* choice = self.get()) choice->takeItem();
                                         },
                                         nullptr);
}

void ILvGetRandomItem::takeItem() {
    // Copied before Close(), so nothing after that call reads a member of this entry.
    const RoomItemType type = itemType;
    if (PopupGetRandomItem* offer = PopupGetRandomItem::instance()) offer->Close();
    Player* user = Player::main();
    Room* room = user ? user->room.get() : nullptr;
    if (!room) return;
    if (RoomTile* tile = room->getRandomEmptyTile()) tile->initItem(user, type, 0);
}

// ---- the offer --------------------------------------------------------------------------------------

std::vector<bool> PopupGetRandomItem::adFlags(float v) { return {true, v >= 0.6f, false}; }

void PopupGetRandomItem::awake() { instance_ = this; }

void PopupGetRandomItem::Open() {
    Popup::Open();
    RoomItemPopupTemplates::holdTaps(this, PopupState::PreOpen);
}

void PopupGetRandomItem::onPopupAction(PopupState action) { RoomItemPopupTemplates::holdTaps(this, action); }

void PopupGetRandomItem::start() {
    instance_ = this;
    const std::vector<RoomItemType> types = GameplayHelper::getListTypeForTalentRandomItem();
    // A draw of 0.7 gives ad, ad, free and 0.3 gives ad, free, free. The shuffle then keeps the
    // free choice from always standing in the same place.
    std::vector<bool> flags = adFlags(engine::Random::value());
    CollectionX::shuffle(flags);
    // The shortest list ends the loop; with three flags, at most three entries are filled.
    for (size_t i = 0; i < listUiItem.size() && i < types.size() && i < flags.size(); ++i)
        if (ILvGetRandomItem* entry = listUiItem[i].get())
            entry->setData(types[i], VessimCitadelController::getItemAsset(types[i], 0), flags[i]);
}
