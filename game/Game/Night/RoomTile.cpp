/*
 * Keeps a room tile in step with its item, its two stickers and its timed effects. An item enters
 * through initItem, is swapped by upgradeItem and leaves through clear; the first two share
 * spawnItem, which instantiates the template for the current type and level and looks up the
 * record of the next level. Between initItem and clear the tile is subscribed to the gameplay
 * frame, and that tick drives the effect timers, whose callbacks show and hide markers and refresh
 * the shocked and vine-locked flags. The lambdas handed out hold a Ref to the tile and test it
 * first, because they can outlive it.
 */
#include "Game/Night/RoomTile.h"

#include "Game/Night/Player.h"
#include "Game/Night/Room.h"
#include "Game/Night/RoomDoor.h"
#include "Game/Night/RoomItem.h"
#include "Game/Night/RoomItemTemplates.h"
#include "Game/Night/VessimCitadelController.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/UI/PointerClickDispatcher.h"
#include "Kestrum/Utility/EventRegister.h"
#include "Kestrum/Utility/ObjectPooler.h"
#include "Kestrum/Utility/ObjectPoolerInactive.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"

void RoomTile::setRoom(Room* value) { room = value; }

void RoomTile::onGrabbedByPlayer(Player* value) { player = value; }

// The wallet event is heard only while the tile is enabled. A change missed meanwhile is not made
// up for: the upgrade sticker keeps its last look until the next event or reset.
void RoomTile::onEnable() { EventRegister::StartEventListener<PlayerResourceUpdatedEvent>(this); }
void RoomTile::onDisable() { EventRegister::StopEventListener<PlayerResourceUpdatedEvent>(this); }
void RoomTile::onDestroy() { unsubscribeFrames(); }

bool RoomTile::isBrokenRoom() const {
    const Room* r = room.get();
    return r && r->isBroken();
}

bool RoomTile::isInUserRoom() const {
    const Room* r = room.get();
    return r && r->hasMainPlayer;
}

bool RoomTile::isOwnedByUser() const {
    const Player* user = Player::main();
    // The null test on the user matters: without it, a tile with no player would match a missing
    // user and count as owned.
    if (user && player.get() == user) return true;
    const Room* r = room.get();
    return r && r->hasMainPlayer && r->tileDoor.get() == this;
}

// ---- build, upgrade, clear -----------------------------------------------------------------------

void RoomTile::initItem(Player* owner, RoomItemType type, int32_t itemLevel) {
    if (isBrokenRoom()) return;
    // Owner and type go into the fields first, because isOwnedByUser and spawnItem read them from
    // there and not from the parameters.
    player = owner;
    itemType = type;
    showPlacable(false);
    if (ItemNode* sticker = upgradableSticker_.get()) {
        // A new item starts as not affordable; the next PlayerResourceUpdatedEvent works out the
        // real state.
        sticker->setPositive(false);
        showUpgradable(isOwnedByUser());
    }
    spawnItem(VessimCitadelController::getItemAsset(type, itemLevel), itemLevel);
    if (Player* p = player.get()) p->onItemAdded(this);
    if (Room* r = room.get()) --r->emptyTileCount;
    isShocked_ = false;
    isVineLocked_ = false;
    subscribeFrames();
}

void RoomTile::upgradeItem() {
    // Covers the top level and the kinds that cannot be upgraded: spawnItem leaves nextItemAsset
    // null for both.
    if (isBrokenRoom() || !nextItemAsset) return;
    upgradeItem(nextItemAsset);
}

void RoomTile::upgradeItem(RoomItemAssetPtr newAsset) {
    // Without a record there is nothing to build the next level from: the item stays as it is.
    if (isBrokenRoom() || !newAsset || isEmpty()) return;
    // Only the item object, the level and the next record change. Running effects belong to the
    // tile, so a shocked item is still shocked after its upgrade, and the room's count of empty
    // tiles is left alone.
    spawnItem(std::move(newAsset), level + 1);
    if (itemType == RoomItemType::Door)
        if (auto* door = dynamic_cast<RoomDoor*>(item.get())) door->changeHp(static_cast<double>(door->maxHp()));
    Player* p = player.get();
    // An item without a survivor, such as a door, is upgraded all the same, but nobody is notified
    // and no effect is played.
    if (!p) return;
    p->onItemUpgraded(this);
    if (p == Player::main())
        if (VessimCitadelController* night = VessimCitadelController::instance())
            if (ObjectPoolerInactive* fx = night->fxUpgradePooler.get())
                fx->pullObjectNSetPosition(transform()->position(), true);
}

void RoomTile::clear() {
    if (RoomItem* old = item.get()) engine::destroy(old->gameObject());
    item = nullptr;
    if (isInUserRoom()) {
        // The build sticker comes back active but fully transparent, so it does not pop into view;
        // fadePlacableSticker is what raises its alpha.
        setPlacableAlpha(0.f);
        showPlacable(true);
        showUpgradable(false);
    }
    // Read before the type is reset below, since isEmpty looks at nothing but itemType.
    const bool hadItem = !isEmpty();
    // The owner is told while itemType and level still describe the lost item, so this call has to
    // stay above the reset. The item reference itself is already null here.
    if (Player* p = player.get(); p && hadItem) p->onItemRemoved(this);
    // A second clear of an empty tile frees nothing.
    if (Room* r = room.get(); r && hadItem) ++r->emptyTileCount;
    itemType = RoomItemType::None;
    level = 0;
    nextItemAsset = nullptr;
    clearEffects();
    unsubscribeFrames();
}

void RoomTile::spawnItem(RoomItemAssetPtr asset, int32_t itemLevel) {
    if (RoomItem* old = item.get()) {
        // Gone at once from the game's point of view; the object itself goes at the end of the frame.
        old->gameObject()->setActive(false);
        engine::destroy(old->gameObject());
    }
    // Emptied before the lookup, so a missing or wrong template leaves the tile with no item
    // rather than with the one just destroyed. Type and level stay set in that case, and the tile
    // still counts as occupied.
    item = nullptr;
    level = itemLevel;
    if (const auto path = ResourceLoader::getRoomItemPrefab(itemType, level)) {
        if (engine::GameObject* go = engine::Resources::instantiate(*path, gameObject())) {
            if (auto* spawned = go->getComponent<RoomItem>()) {
                item = spawned;
                // Runs before nextItemAsset is refreshed below: during an upgrade the field still
                // holds the earlier lookup, not the record that follows the new level.
                spawned->onSpawn(this, asset);
            } else {
                engine::Log::error("room item template without an item: " + *path);
                engine::destroy(go);
            }
        }
    } else {
        engine::Log::error("no room item template for " + std::string(enumName(itemType)) + " level " +
                           std::to_string(level));
    }
    if (VessimCitadelController::isItemUpgradable(itemType)) {
        // Looked up from the level just set: an item spawned at level 2 gets the record of level
        // 3. The two flags remember which currencies that record asks for, so that OnEvent
        // compares only those.
        nextItemAsset = VessimCitadelController::getItemAsset(itemType, level + 1);
        needsGold_ = nextItemAsset && nextItemAsset->priceGold > 0;
        needsEnergy_ = nextItemAsset && nextItemAsset->priceEnergy > 0;
    } else {
        nextItemAsset = nullptr;
    }
}

// ---- stickers -------------------------------------------------------------------------------------

void RoomTile::onClickToAddItem() {
    if (isBrokenRoom()) return;
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupRoomItem(this);
}

void RoomTile::onClickToUpgradeItem() {
    if (isBrokenRoom() || isEmpty()) return;
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!canvas) return;
    // The item is missing when its template failed to spawn; type and level are still known then,
    // so the record is looked up from them and the popup can open.
    RoomItemAssetPtr asset = item ? item->itemAsset : VessimCitadelController::getItemAsset(itemType, level);
    if (VessimCitadelController::isItemUpgradable(itemType))
        canvas->showPopupUpgradeItem(this, asset, nextItemAsset);
    else
        canvas->showPopupRemoveItem(this, asset);
}

namespace {
// The pointer to member lets one helper serve both sticker pools. A missing controller or pool
// gives null, which the callers take as no sticker for now.
engine::GameObject* pullSticker(engine::Ref<ObjectPoolerInactive> VessimCitadelController::*field, engine::Vector3 at) {
    VessimCitadelController* night = VessimCitadelController::instance();
    ObjectPoolerInactive* pool = night ? (night->*field).get() : nullptr;
    return pool ? pool->pullObjectNSetPosition(at, true) : nullptr;
}
PointerClickDispatcher* clickOf(engine::GameObject* go) {
    auto* click = go->getComponent<PointerClickDispatcher>();
    return click ? click : go->addComponent<PointerClickDispatcher>();
}
}  // namespace

engine::GameObject* RoomTile::stickerFace(engine::GameObject* sticker) {
    if (!sticker) return nullptr;
    // The template may lack the child; the sticker itself then serves as its own face, and hiding
    // it deactivates the pooled object too.
    engine::Transform* face = sticker->transform()->find(RoomItemTemplates::STICKER_FACE);
    return face ? face->gameObject() : sticker;
}

// A sticker keeps its own object active once taken: its pool counts inactive objects as free, and
// a hidden sticker handed to another tile would answer that tile's clicks.
void RoomTile::showPlacable(bool shown) {
    if (engine::GameObject* face = placableFace_.get()) face->setActive(shown);
}

void RoomTile::showUpgradable(bool shown) {
    if (engine::GameObject* face = upgradableFace_.get()) face->setActive(shown);
}

void RoomTile::showPlacableSticker() {
    // The sticker is pulled and wired once, on the first call that finds the pool. Later calls
    // only set whether it shows, so no second listener or second pooled object is taken.
    if (!placableSticker_) {
        engine::GameObject* go = pullSticker(&VessimCitadelController::placableStickerPooler, transform()->position());
        if (!go) return;
        placableSticker_ = go;
        placableFace_ = stickerFace(go);
        placableRenderer_ = placableFace_->getComponent<engine::SpriteRenderer>();
        engine::Ref<RoomTile> self(this);
        clickOf(placableFace_.get())->setListener([self] {
            if (self) self->onClickToAddItem();
        });
    }
    showPlacable(isEmpty());
}

void RoomTile::showUpgradableSticker() {
    if (!upgradableSticker_) {
        engine::GameObject* go = pullSticker(&VessimCitadelController::upgradableStickerPooler, transform()->position());
        if (!go) return;
        auto* node = go->getComponent<ItemNode>();
        if (!node) {
            // An object without an ItemNode is of no use here. Deactivating it gives it back,
            // because the pool counts inactive objects as free.
            go->setActive(false);
            return;
        }
        upgradableSticker_ = node;
        upgradableFace_ = stickerFace(go);
        engine::Ref<RoomTile> self(this);
        clickOf(upgradableFace_.get())->setListener([self] {
            if (self) self->onClickToUpgradeItem();
        });
    }
    upgradableSticker_->setPositive(false);
    showUpgradable(isOwnedByUser());
}

void RoomTile::stopTweens() {
    if (!isInUserRoom()) return;
    // The tween is killed before the sticker is hidden; otherwise it would go on writing the alpha
    // of a hidden face.
    placableFade_.kill();
    showPlacable(false);
    showUpgradable(false);
}

float RoomTile::placableAlpha() const {
    const engine::SpriteRenderer* r = placableRenderer_.get();
    return r ? r->color().a : 0.f;
}

void RoomTile::setPlacableAlpha(float alpha) {
    if (engine::SpriteRenderer* r = placableRenderer_.get()) {
        engine::Color c = r->color();
        c.a = alpha;
        r->setColor(c);
    }
}

void RoomTile::fadePlacableSticker() {
    if (!placableRenderer_) return;
    // A running pulse is ended first, so that two tweens do not write the same alpha. The new one
    // starts from 0, and its two Yoyo loops take the alpha from 0 to 1 and back to 0, which leaves
    // the sticker active but transparent.
    placableFade_.kill();
    setPlacableAlpha(0.f);
    engine::Ref<RoomTile> self(this);
    placableFade_ = engine::Tween::to<float>([self] { return self ? self->placableAlpha() : 0.f; },
                                             [self](float a) {
                                                 if (self) self->setPlacableAlpha(a);
                                             },
                                             1.f, STICKER_FADE_SECONDS)
                        .setEase(engine::Ease::OutSine)
                        .setLoops(2, engine::LoopType::Yoyo)
                        .setLink(gameObject());
}

void RoomTile::OnEvent(PlayerResourceUpdatedEvent) {
    ItemNode* sticker = upgradableSticker_.get();
    // A kind that cannot be upgraded keeps the look it was last given, since there is no next
    // level to price.
    if (!sticker || !isOwnedByUser() || !VessimCitadelController::isItemUpgradable(itemType)) return;
    const Player* user = Player::main();
    const RoomItemAsset* next = nextItemAsset.get();
    // The list prices: the build window applies the discounts.
    const bool positive = user && next && user->isPassedPrecondition(next->preconditionType, next->preconditionLevel) &&
                          (!needsGold_ || user->gold >= next->priceGold) &&
                          (!needsEnergy_ || user->energy >= static_cast<int64_t>(next->priceEnergy));
    sticker->setPositive(positive);
}

// ---- tile effects ---------------------------------------------------------------------------------

void RoomTile::applyEffect(TileEffectType effect, float value, float duration) {
    if (isBrokenRoom()) return;
    // The entry must exist with its callbacks before the line below, where operator[] would
    // otherwise create a bare timer that shows no marker.
    initItemEffect(effect);
    (*mapEffect_)[effect].activateSkillValidatedLonger(value, VessimCitadelController::getTimeWithOffset(duration));
    // Brings the flag up to date within this call, so isItemDisabled is right before the next
    // frame tick.
    refreshEffectState(effect);
}

void RoomTile::initItemEffect(TileEffectType effect) {
    if (!mapEffect_) mapEffect_.emplace();
    if (!mapEffectMarker_) mapEffectMarker_.emplace();
    // Each effect keeps one timer until clearEffects, so a repeated shock extends or restarts that
    // timer instead of adding another.
    if (mapEffect_->count(effect)) return;
    SkillEffectSingle timed(VessimCitadelController::timeGetter(), VessimCitadelController::deltaTimeGetter());
    engine::Ref<RoomTile> self(this);
    timed.setEnabled(true)
        .setOnActivateCallback([self, effect] {
            if (self) self->showEffectMarker(effect);
        })
        .setOnDeactivateCallback([self, effect] {
            if (!self) return;
            self->refreshEffectState(effect);
            self->hideEffectMarker(effect);
        });
    mapEffect_->emplace(effect, std::move(timed));
}

void RoomTile::refreshEffectState(TileEffectType effect) {
    if (!mapEffect_) return;
    const auto found = mapEffect_->find(effect);
    // An effect that was not applied since the last clear has no entry and counts as inactive.
    const bool active = found != mapEffect_->end() && found->second.isActivating();
    if (effect == TileEffectType::Shock) isShocked_ = active;
    else if (effect == TileEffectType::VineLocking) isVineLocked_ = active;
}

void RoomTile::showEffectMarker(TileEffectType effect) {
    if (!mapEffectMarker_) mapEffectMarker_.emplace();
    // A live marker is kept when the effect is activated again. One whose object has been
    // destroyed tests false and is replaced.
    if (auto held = mapEffectMarker_->find(effect); held != mapEffectMarker_->end() && held->second) return;
    VessimCitadelController* night = VessimCitadelController::instance();
    engine::GameObject* marker = nullptr;
    if (!night || !night->pullRoomItemEffectMarkerFromPooler(effect, marker) || !marker) return;
    marker->transform()->setPosition(transform()->position());
    (*mapEffectMarker_)[effect] = marker;
}

void RoomTile::hideEffectMarker(TileEffectType effect) {
    if (!mapEffectMarker_) return;
    const auto held = mapEffectMarker_->find(effect);
    if (held == mapEffectMarker_->end()) return;
    engine::GameObject* marker = held->second.get();
    // Forgotten before it is handed back, so the tile no longer refers to an object that the pool
    // may give to another tile.
    mapEffectMarker_->erase(held);
    if (!marker) return;
    if (VessimCitadelController* night = VessimCitadelController::instance())
        night->pushRoomItemEffectMarkerToPooler(effect, marker);
    else
        marker->setActive(false);
}

engine::GameObject* RoomTile::getEffectMarker(TileEffectType effect) const {
    if (!mapEffectMarker_) return nullptr;
    const auto held = mapEffectMarker_->find(effect);
    return held == mapEffectMarker_->end() ? nullptr : held->second.get();
}

void RoomTile::updateEffects() {
    if (!mapEffect_) return;
    // The map must not gain or lose entries during this loop. The timer callbacks set in
    // initItemEffect respect that: they change the marker map and the flags, not mapEffect_.
    for (auto& [effect, timed] : *mapEffect_) timed.onFrame();
}

void RoomTile::clearEffects() {
    if (mapEffectMarker_) {
        // Walks a copy, because hideEffectMarker erases from the map and would invalidate the
        // iterator of a loop over the original.
        const auto held = *mapEffectMarker_;
        for (const auto& [effect, marker] : held) hideEffectMarker(effect);
        mapEffectMarker_->clear();
    }
    if (mapEffect_) mapEffect_->clear();
    isShocked_ = false;
    isVineLocked_ = false;
}

void RoomTile::subscribeFrames() {
    VessimCitadelController* night = VessimCitadelController::instance();
    // The held token makes a second subscription a no-op, so the timers are not advanced twice in
    // one frame.
    if (!night || frameToken_) return;
    engine::Ref<RoomTile> self(this);
    frameToken_ = night->onGameplayFrame().add([self] {
        if (self) self->updateEffects();
    });
}

void RoomTile::unsubscribeFrames() {
    if (!frameToken_) return;
    // With the controller gone there is no signal left to leave; the token is dropped either way,
    // so a later initItem can subscribe again.
    if (VessimCitadelController* night = VessimCitadelController::instance()) night->onGameplayFrame().remove(*frameToken_);
    frameToken_.reset();
}
