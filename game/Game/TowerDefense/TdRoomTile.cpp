/*
 * Holds one building place of a room: its owner, the building on it, and the two stickers through
 * which the main player builds and upgrades. Building and upgrading both go through spawnItem,
 * which replaces the building object and stores the record of the next level. That stored record
 * and the owner's resources decide whether the upgrade marker turns positive, checked again after
 * an upgrade and on each resource event. The owner and the room are told of changes, which keeps
 * the room's count of empty tiles current.
 */
#include "Game/TowerDefense/TdRoomTile.h"

#include "Game/TowerDefense/TdController.h"
#include "Game/TowerDefense/TdPlayer.h"
#include "Game/TowerDefense/TdRoom.h"
#include "Game/TowerDefense/TdRoomDoor.h"
#include "Game/TowerDefense/TdRoomItem.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/UI/PointerClickDispatcher.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace {
TdController* controller() { return TdController::instance().get(); }
}  // namespace

// Returns the tile so that the room can chain initItem, which needs the room to be set.
TdRoomTile* TdRoomTile::setRoom(TdRoom* r) {
    room = r;
    return this;
}

// Changes the owner alone; the stickers are made in separate calls.
void TdRoomTile::onGrabbedByPlayer(TdPlayer* p) { player = p; }

bool TdRoomTile::isOwnedByMain() const {
    const TdPlayer* owner = player.get();
    return owner && owner->isMain();
}

// The tile listens while it is enabled; the matching removal in onDisable keeps a disabled tile
// from getting events.
void TdRoomTile::onEnable() { EventManager::AddListener<PlayerResourceUpdatedEvent>(this); }
void TdRoomTile::onDisable() { EventManager::RemoveListener<PlayerResourceUpdatedEvent>(this); }

// Owner and type are stored first, because the marker check and spawnItem read them. The owner and
// then the room hear of the building after the spawn.
void TdRoomTile::initItem(TdPlayer* owner, TdRoomItemType type, int32_t newLevel) {
    player = owner;
    itemType = type;
    if (engine::GameObject* sticker = placableSticker.get()) sticker->setActive(false);
    if (ItemNode* node = upgradableSticker.get()) {
        node->setPositive(false);
        node->gameObject()->setActive(isOwnedByMain());
    }
    const TdController* c = controller();
    spawnItem(c ? c->getItemAsset(type, newLevel) : nullptr, newLevel);
    if (owner) owner->onTileBuilt(this);
    if (TdRoom* r = room.get()) r->onInitItem(this);
}

void TdRoomTile::spawnItem(TdRoomItemAssetPtr asset, int32_t newLevel) {
    // The old building goes first and the pointer is emptied, so a failed spawn leaves no building
    // on the tile, though its type and level stay set.
    if (TdRoomItem* old = item.get()) engine::destroy(old->gameObject());
    item = nullptr;
    level = newLevel;
    const auto path = ResourceLoader::templateAt(ResourceLoader::pathTdRoomItemPrefab(itemType, level));
    engine::GameObject* go = path ? engine::Resources::instantiate(*path, gameObject()) : nullptr;
    if (TdRoomItem* building = go ? go->getComponent<TdRoomItem>() : nullptr) {
        building->onSpawn(this, asset);
        item = building;
    } else {
        engine::Log::error("tower-defence building " + std::string(enumName(itemType)) + " has no template");
        // The template was created but carries no building component, so the useless object is
        // removed.
        if (go) engine::destroy(go);
    }
    const TdController* c = controller();
    if (TdController::isItemUpgradable(itemType) && c) {
        // Kept so that the marker can be refreshed without a new lookup. A null record means there
        // is nothing to upgrade to. A price of 500 gold and 0 energy sets the gold flag and leaves
        // the energy flag off.
        nextItemAsset = c->getItemAsset(itemType, level + 1);
        nextNeedsGold = nextItemAsset && nextItemAsset->priceGold > 0;
        nextNeedsEnergy = nextItemAsset && nextItemAsset->priceEnergy > 0;
    } else {
        nextItemAsset = nullptr;
        nextNeedsGold = nextNeedsEnergy = false;
    }
}

// The record is taken by value on purpose: the caller passes nextItemAsset, which spawnItem
// overwrites, and the copy keeps the record in hand until then.
void TdRoomTile::upgradeItem(TdRoomItemAssetPtr nextAsset) {
    spawnItem(std::move(nextAsset), level + 1);
    if (auto* door = dynamic_cast<TdRoomDoor*>(item.get())) door->healByRate(0.5);
    if (TdPlayer* owner = player.get()) {
        owner->onTileUpgraded(this);
        if (owner->isMain())
            if (TdController* c = controller())
                if (ObjectPooler* pool = c->fxUpgradePooler.get()) pool->pullObjectNSetPosition(transform()->position(), true);
    }
    // The stored next record has just changed, so the marker is judged against the new price.
    refreshUpgradable();
}

void TdRoomTile::upgradeItem() {
    const TdRoom* r = room.get();
    // Upgrading would spawn a new door in a room that is already broken. Other tiles of that room
    // are not held back by this test.
    if (r && r->isBroken() && r->tileDoor.get() == this) return;
    if (!nextItemAsset) return;
    upgradeItem(nextItemAsset);
}

// Removes the building but keeps the owner.
void TdRoomTile::clear() {
    if (TdRoomItem* old = item.get()) engine::destroy(old->gameObject());
    item = nullptr;
    if (engine::GameObject* sticker = placableSticker.get()) {
        sticker->setActive(true);
        // The sticker is active yet invisible until the next fade brings it up.
        setStickerAlpha(0);
    }
    if (ItemNode* node = upgradableSticker.get()) node->gameObject()->setActive(false);
    // Owner and room are told while the type and level still describe the removed building; both
    // are reset afterwards.
    if (TdPlayer* owner = player.get()) owner->onTileCleared(this);
    if (TdRoom* r = room.get()) r->onClearItem(this);
    itemType = TdRoomItemType::None;
    level = 0;
    nextItemAsset = nullptr;
}

void TdRoomTile::setStickerAlpha(float alpha) {
    if (engine::GameObject* sticker = placableSticker.get())
        if (auto* renderer = sticker->getComponentInChildren<engine::SpriteRenderer>(true)) {
            engine::Color c = renderer->color();
            c.a = alpha;
            renderer->setColor(c);
        }
}

void TdRoomTile::createPlacableSticker() {
    TdController* c = controller();
    ObjectPooler* pool = c ? c->placableStickerPooler.get() : nullptr;
    // Pulled inactive, then shown at the end if the tile is empty. The click listener holds a Ref
    // because the pooled sticker can outlast the tile.
    engine::GameObject* sticker = pool ? pool->pullObjectNSetPosition(transform()->position(), false) : nullptr;
    if (!sticker) return;
    placableSticker = sticker;
    const engine::Ref<TdRoomTile> self(this);
    sticker->getOrAddComponent<PointerClickDispatcher>()->setListener([self] {
        if (self) self->onClickToAddItem();
    });
    sticker->setActive(isEmpty());
}

void TdRoomTile::createUpgradableSticker() {
    TdController* c = controller();
    ObjectPooler* pool = c ? c->upgradableStickerPooler.get() : nullptr;
    engine::GameObject* sticker = pool ? pool->pullObjectNSetPosition(transform()->position(), false) : nullptr;
    ItemNode* node = sticker ? sticker->getComponent<ItemNode>() : nullptr;
    // Without an ItemNode the sticker cannot show a state, so the tile goes without a marker.
    if (!node) return;
    upgradableSticker = node;
    const engine::Ref<TdRoomTile> self(this);
    sticker->getOrAddComponent<PointerClickDispatcher>()->setListener([self] {
        if (self) self->onClickToUpgradeItem();
    });
    sticker->setActive(isOwnedByMain());
    // Starts negative until refreshUpgradable has compared the price with the owner's resources.
    node->setPositive(false);
}

void TdRoomTile::fadePlacableSticker() {
    engine::GameObject* sticker = placableSticker.get();
    if (!sticker) return;
    auto* renderer = sticker->getComponentInChildren<engine::SpriteRenderer>(true);
    if (!renderer) return;
    // A fade still running would write the same alpha, so it is stopped first. It is found by the
    // renderer, which setTarget names below.
    engine::Tween::kill(renderer);
    setStickerAlpha(0);
    const engine::Ref<engine::SpriteRenderer> target(renderer);
    engine::Tween::to([target] { return target ? target->color().a : 0.f; },
                      [target](float a) {
                          if (!target) return;
                          engine::Color c = target->color();
                          c.a = a;
                          target->setColor(c);
                      },
                      1.f, STICKER_FADE_SECONDS)
        .setEase(engine::Ease::OutSine)
        .setLoops(2, engine::LoopType::Yoyo)
        .setTarget(renderer)
        .setLink(gameObject());
}

// Ends the fade before hiding both stickers, so that no tween goes on changing a hidden one.
void TdRoomTile::stopTweens() {
    if (engine::GameObject* sticker = placableSticker.get()) {
        if (auto* renderer = sticker->getComponentInChildren<engine::SpriteRenderer>(true)) engine::Tween::kill(renderer);
        sticker->setActive(false);
    }
    if (ItemNode* node = upgradableSticker.get()) node->gameObject()->setActive(false);
}

void TdRoomTile::onClickToAddItem() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupTdRoomItem(this);
}

void TdRoomTile::onClickToUpgradeItem() {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    TdRoomItem* building = item.get();
    if (!canvas) return;
    const TdRoomItemAssetPtr asset = building ? building->itemAsset : nullptr;
    // An upgradable building opens the upgrade window with its current and next records; other
    // buildings open the removal window. Without a building the current record is null.
    if (TdController::isItemUpgradable(itemType)) {
        const TdController* c = controller();
        canvas->showPopupUpgradeTdItem(this, asset, c ? c->getItemAsset(itemType, level + 1) : nullptr);
    } else {
        canvas->showPopupRemoveTdItem(this, asset);
    }
}

void TdRoomTile::OnEvent(PlayerResourceUpdatedEvent) { refreshUpgradable(); }

void TdRoomTile::refreshUpgradable() {
    ItemNode* node = upgradableSticker.get();
    // Leaves the marker as it was when there is nothing to judge. Passing the ownership test also
    // proves that the owner used below is not null.
    if (!node || !isOwnedByMain() || !TdController::isItemUpgradable(itemType) || !nextItemAsset) return;
    const TdPlayer* owner = player.get();
    const TdRoomItemAsset& next = *nextItemAsset;
    const bool allowed = owner->isPassedPrecondition(next.preconditionType, next.preconditionLevel);
    // An exact amount is enough: for a price of 500, 500 gold passes and 499 does not. A price of
    // 0 or less is not compared at all.
    const bool goldOk = !nextNeedsGold || owner->gold() >= next.priceGold;
    const bool energyOk = !nextNeedsEnergy || owner->energy() >= next.priceEnergy;
    node->setPositive(allowed && goldOk && energyOk);
}

// An active marker alone is not enough; it must also be positive, meaning that the upgrade can be
// bought.
bool TdRoomTile::upgradableShown() const {
    const ItemNode* node = upgradableSticker.get();
    return node && node->gameObject()->activeSelf() && node->isPositive();
}

// Reports the sticker as shown whenever its object is active, even while its alpha is 0 between
// fades.
bool TdRoomTile::placableShown() const {
    const engine::GameObject* sticker = placableSticker.get();
    return sticker && sticker->activeSelf();
}
