/*
 * Runs the room's side of a match around its door. Monsters that arrive are sent back at the cost
 * of door hit points, or break the door, or open a revive offer whose answer settles the arrivals
 * queued meanwhile. Protection and the repair bonus are kept as deadlines on the controller's
 * clock, each watched by one routine that a longer deadline simply extends. Routines and popup
 * callbacks hold a Ref to the room and test it after a wait, because the room can be gone by then.
 * A broken door or a dead player stops the routines, so the endings also empty the stored handles.
 */
#include "Game/TowerDefense/TdRoom.h"

#include "Game/TowerDefense/TdController.h"
#include "Game/TowerDefense/TdMonster.h"
#include "Game/TowerDefense/TdPlayer.h"
#include "Game/TowerDefense/TdRoomDoor.h"
#include "Game/TowerDefense/TdRoomItem.h"
#include "Game/TowerDefense/TdRoomTile.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/CollectionX.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Popup/PopupReviveDoor.h"

namespace {
TdController* controller() { return TdController::instance().get(); }
// The deadlines below are measured on this clock. Without a controller it reads 0, so a deadline
// above 0 then counts as still ahead.
float runClock() {
    const TdController* c = controller();
    return c ? c->elapsedTime() : 0.f;
}
bool pausing() {
    const TdController* c = controller();
    return c && c->isPausing();
}
}  // namespace

// Gives the door and bed tiles their room before initItem, which reports the new building back to
// that room.
void TdRoom::start() {
    TdPlayer* main = TdPlayer::main();
    if (TdRoomTile* door = tileDoor.get()) door->setRoom(this)->initItem(main, TdRoomItemType::Door, 0);
    if (TdRoomTile* bed = tileBed.get()) bed->setRoom(this)->initItem(main, TdRoomItemType::Bed, 0);
    // Set last because both initItem calls have already lowered the count through onInitItem; the
    // assignment replaces that result. The 2 stands for the door and the bed, so a list of 12
    // tiles starts with 10 empty ones.
    emptyTileCount_ = static_cast<int32_t>(listTile.size()) - 2;
}

// Looks the door up through its tile on each call, because an upgrade replaces the building
// object. The result is null when the tile is missing or holds no door, so callers test it.
TdRoomDoor* TdRoom::door() const {
    const TdRoomTile* tile = tileDoor.get();
    return tile ? dynamic_cast<TdRoomDoor*>(tile->item.get()) : nullptr;
}

TdPlayer* TdRoom::player() const { return TdPlayer::main(); }

// The comparison is strict: with a deadline of 30 the door is protected at 29.9 and open to damage
// at 30.
bool TdRoom::isDoorInvincible() const { return invincibleUntil_ > runClock(); }

void TdRoom::onPlayerReachBed(TdPlayer* p, TdRoomTile* bedTile) {
    if (bedTile) bedTile->onGrabbedByPlayer(p);
    // The door is the player's too. When the room built it before the player existed it has no
    // owner yet, and an unowned door would show no upgrade marker and miss the owner's door bonus.
    if (TdRoomTile* doorTile = tileDoor.get(); doorTile && !doorTile->player) doorTile->onGrabbedByPlayer(p);
    // start() gave a room to the door and bed tiles; here the listed tiles get theirs. The
    // stickers take clicks for building and upgrading, so they are made for the main player alone.
    for (const engine::Ref<TdRoomTile>& tile : listTile) {
        if (!tile) continue;
        tile->setRoom(this);
        if (p && p->isMain()) {
            tile->createPlacableSticker();
            tile->createUpgradableSticker();
        }
    }
    // Must follow the ownership step above, since the bonus is read from the owner of the door's
    // tile.
    if (TdRoomDoor* d = door()) d->applyDoorHpBuff();
    startRoutine(coroutineFadePlacableStickers(engine::Ref<TdRoom>(this)));
}

// Static with a Ref parameter, so that the loop can notice after a wait that the room is gone. It
// walks a copy of the list, which keeps the iteration valid if the list changes meanwhile.
engine::Routine TdRoom::coroutineFadePlacableStickers(engine::Ref<TdRoom> self) {
    auto period = engine::seconds(STICKER_FADE_PERIOD);
    co_await period;
    while (self) {
        for (const engine::Ref<TdRoomTile>& tile : std::vector<engine::Ref<TdRoomTile>>(self->listTile))
            if (tile) tile->fadePlacableSticker();
        co_await period;
    }
}

TdRoomTile* TdRoom::getRandomEmptyTile() const {
    const engine::Ref<TdRoomTile> tile = CollectionX::getRandomItemWithFilter(
        listTile, [](const engine::Ref<TdRoomTile>& t) { return t && t->isEmpty(); });
    return tile.get();
}

// Builds for the main player at the given level, with no price check here. When no empty tile is
// found nothing is built.
void TdRoom::buildTurretOnRandomTile(int32_t level) {
    if (TdRoomTile* tile = getRandomEmptyTile()) tile->initItem(TdPlayer::main(), TdRoomItemType::Turret, level);
}

// Rebuilds the bonuses from zero, so repeated calls do not stack them. Different items do add up:
// holy water and the booster together give 0.5 + 0.3 = 0.8 attack speed. The player is notified
// last, when the sums are complete.
void TdRoom::updateBuff() {
    TdPlayer* main = TdPlayer::main();
    hasCrucifix_ = false;
    roomDebuffPercentBoss.reset();
    if (!main) return;
    main->itemBuffPercentTurret.reset();
    hasCrucifix_ |= main->hasCrucifix();
    if (main->hasCompass()) main->itemBuffPercentTurret.range += 0.2f;
    if (main->hasHolyWater()) main->itemBuffPercentTurret.attackSpeed += 0.5f;
    if (main->hasEbooster()) main->itemBuffPercentTurret.attackSpeed += 0.3f;
    main->onTurretBuffChanged();
}

// Reads the flag stored by updateBuff, so a newly gained crucifix counts after the next updateBuff
// call. The persistent bonus works as a switch: any value above 0 raises the rate from 0.5 to
// 0.75, whatever its size.
float TdRoom::getCrucifixRate() const {
    if (!hasCrucifix_) return 0.f;
    const TdPlayer* main = TdPlayer::main();
    return main && main->persistentBuff().crucifixRate > 0 ? 0.75f : 0.5f;
}

// ---- monsters at the door ---------------------------------------------------------------------------

void TdRoom::banishMonster(TdMonster* monster) {
    if (!monster || !monster->isAlive()) return;
    monster->onBanish();
    if (TdController* c = controller())
        if (ObjectPooler* pool = c->fxBanishPooler.get())
            if (TdRoomTile* tile = tileDoor.get()) pool->pullObjectNSetPosition(tile->transform()->position(), true);
}

// Handles any arriving monster, not just bosses. A door that survives the hit sends the monster
// back; otherwise the door breaks or a revive is offered.
void TdRoom::onBossReachedTheDoor(TdMonster* monster) {
    if (!monster) return;
    // While the revive offer waits for its answer the game is paused; a monster that reaches the
    // door meanwhile waits for the same answer instead of opening the offer again.
    if (reviveOfferOpen_) {
        pendingArrivals_.emplace_back(monster);
        return;
    }
    if (SoundManager* sound = SoundManager::instance().get()) sound->playBanish();
    TdRoomDoor* d = door();
    if (!d) return;
    const double damage = monster->stat.damage;
    // Strictly greater: a door with 100 hit points survives 30 damage with 70 left, while 100
    // damage leaves 0 and goes on to the breaking path below.
    if (d->hp() > damage) {
        banishMonster(monster);
        d->takeDamage(damage);
        return;
    }
    d->takeDamage(damage);
    const TdPlayer* main = TdPlayer::main();
    // A player who already has a counted revive gets no further offer. The door breaks at once and
    // the monster is not banished.
    if (main && main->doorReviveCount() > 0) {
        d->destroy();
        return;
    }
    TdController* c = controller();
    CanvasGlobal* canvas = CanvasGlobal::instance();
    PopupReviveDoor* popup = canvas ? canvas->showPopupReviveDoor() : nullptr;
    if (!popup || !c) {
        // Without the offer the door simply breaks, as a declined offer would break it.
        d->destroy();
        return;
    }
    // The flag goes up before the pause so that later arrivals join the queue. The monster that
    // caused the offer is queued first and shares their answer.
    reviveOfferOpen_ = true;
    pendingArrivals_.emplace_back(monster);
    c->pauseGame();
    // The popup may outlive the room, so its callbacks hold a Ref and test it. The accepting one
    // returns whether the revive was really granted.
    const engine::Ref<TdRoom> self(this);
    popup->setCallbacksGranting(
        [self] { return self && self->acceptRevive(); },
        [self] {
            if (self) self->declineRevive();
        });
}

// The flag guard lets an offer be answered once; a repeated answer returns false and grants
// nothing. The upgrade spawns the door of the next level with full hit points, so no separate heal
// is needed. The revive is counted on the player whose doorReviveCount() is checked before an
// offer is made.
bool TdRoom::acceptRevive() {
    if (!reviveOfferOpen_) return false;
    if (TdRoomTile* tile = tileDoor.get()) tile->upgradeItem();
    if (TdController* c = controller()) c->resumeGame();
    if (TdPlayer* main = TdPlayer::main()) main->countDoorRevive();
    resolvePending(true);
    return true;
}

// The door is destroyed before the game resumes, so the room is already broken when the monsters
// move again.
void TdRoom::declineRevive() {
    if (!reviveOfferOpen_) return;
    if (TdRoomDoor* d = door()) d->destroy();
    if (TdController* c = controller()) c->resumeGame();
    resolvePending(false);
}

// Closes the offer and moves the queue into a local list before banishing anyone, so an arrival
// recorded during the loop cannot disturb the list being walked. The clear() gives the moved-from
// vector a definite empty state. Monsters that vanished while waiting are skipped.
void TdRoom::resolvePending(bool accepted) {
    reviveOfferOpen_ = false;
    const std::vector<engine::Ref<TdMonster>> waiting = std::move(pendingArrivals_);
    pendingArrivals_.clear();
    // After an accepted revive each waiting monster is sent back to its portal; after a refusal the
    // door is gone and they walk on.
    if (accepted)
        for (const engine::Ref<TdMonster>& m : waiting)
            if (m) banishMonster(m.get());
}

// Damage from this path is dropped while the game is paused or the door is protected. It lowers
// the hit points to 0 at the least and does not itself break the door.
void TdRoom::doorTakeDamage(double damage) {
    if (pausing() || isDoorInvincible()) return;
    if (TdRoomDoor* d = door()) d->takeDamage(damage);
}

// ---- timed door states ------------------------------------------------------------------------------

void TdRoom::makeDoorInvincible(float duration) {
    const float end = runClock() + duration;
    // A call can lengthen the protection but not shorten it. With a deadline of 30, a 10-second
    // call at 15 would end at 25 and is ignored; the same call at 25 moves the deadline to 35.
    if (end < invincibleUntil_) return;
    invincibleUntil_ = end;
    // One timer serves all extensions, because it rereads the deadline on each pass.
    if (!invincibleRoutine_) invincibleRoutine_ = startRoutine(coroutineInvincibleTimer(engine::Ref<TdRoom>(this)));
}

// Manages the visible effect; the protection itself is decided by isDoorInvincible. The deadline
// is checked once a second, so the effect can stay a little longer than the protection.
engine::Routine TdRoom::coroutineInvincibleTimer(engine::Ref<TdRoom> self) {
    self->setFxProtect(true);
    auto second = engine::seconds(1.f);
    while (self) {
        co_await second;
        if (!self) co_return;
        if (self->isBroken_) {
            self->setFxProtect(false);
            co_return;
        }
        if (self->invincibleUntil_ <= runClock()) break;
    }
    if (!self) co_return;
    self->setFxProtect(false);
    // The empty handle tells makeDoorInvincible that the next protection needs a new timer.
    self->invincibleRoutine_ = {};
}

void TdRoom::onPropRepair() {
    if (TdController* c = controller())
        if (ObjectPooler* pool = c->fxPropRepair.get())
            if (TdRoomTile* tile = tileDoor.get()) pool->pullObjectNSetPosition(tile->transform()->position(), true);
    // Each use starts its own routine, so overlapping repairs heal side by side.
    startRoutine(coroutinePropRepair(engine::Ref<TdRoom>(this)));
}

// Heals a share of the maximum per frame until the time budget is spent. Over the whole run that
// is about 10 x 0.05 = 0.5 of the maximum, or 0.6 with a repair bonus of 0.2. Waiting out a pause
// comes before the frame time is read, and the room is tested again after it.
engine::Routine TdRoom::coroutinePropRepair(engine::Ref<TdRoom> self) {
    float budget = PROP_REPAIR_SECONDS;
    while (self && budget > 0) {
        TdController* c = controller();
        if (!c) co_return;
        co_await c->waitWhilePausing();
        if (!self) co_return;
        const float dt = engine::Time::deltaTime();
        if (TdRoomDoor* d = self->door()) d->healByRate(dt * PROP_REPAIR_RATE * (1.f + self->doorRepairingBuff_));
        budget -= dt;
    }
}

void TdRoom::regenerateDoor() {
    if (TdRoomDoor* d = door()) d->healByRate(REGENERATE_RATE);
}

// Each tick heals 0.02 of the maximum, raised by the bonus: with 0.5 it becomes 0.03.
void TdRoom::onRepairStationTick() {
    if (TdRoomDoor* d = door()) d->healByRate(REPAIR_STATION_RATE * (1.f + doorRepairingBuff_));
}

// The new amount replaces the old one and is not added to it, while the deadline only moves later.
// A running timer picks up the new deadline, so a second one is not started.
void TdRoom::setDoorRepairingBuff(float amount, float duration) {
    doorRepairingBuff_ = amount;
    const float end = runClock() + duration;
    if (end < repairingBuffUntil_) return;
    repairingBuffUntil_ = end;
    if (!repairingBuffRoutine_) repairingBuffRoutine_ = startRoutine(countRepairingBuffTimer(engine::Ref<TdRoom>(this)));
}

engine::Routine TdRoom::countRepairingBuffTimer(engine::Ref<TdRoom> self) {
    // The condition also ends the wait when the room is gone, otherwise the routine would wait on
    // a deadline nobody can reach.
    engine::WaitUntil over([self] { return !self || self->repairingBuffUntil_ <= runClock(); });
    co_await over;
    if (!self) co_return;
    self->doorRepairingBuff_ = 0;
    self->repairingBuffRoutine_ = {};
}

// Hands the routine to the caller and does not pass it to startRoutine here.
engine::Routine TdRoom::recoverDoorHp(float speed, float duration) {
    return recoverDoorHpRoutine(engine::Ref<TdRoom>(this), speed, duration);
}

// The speed is a share of the maximum per second: 0.02 over 5 seconds restores about 0.1 of it
// without a repair bonus. Unlike the prop repair, it also stops once the room is broken.
engine::Routine TdRoom::recoverDoorHpRoutine(engine::Ref<TdRoom> self, float speed, float duration) {
    while (self && duration > 0) {
        TdController* c = controller();
        if (!c) co_return;
        co_await c->waitWhilePausing();
        if (!self || self->isBroken_) co_return;
        const float dt = engine::Time::deltaTime();
        if (TdRoomDoor* d = self->door()) d->healByRate(speed * dt * (1.f + self->doorRepairingBuff_));
        duration -= dt;
    }
}

// Raises each upgradable building by one level without a price check here. A tile with no next
// record is left as it is, because upgradeItem returns early.
void TdRoom::upgradeAllBuildings() {
    for (const engine::Ref<TdRoomTile>& tile : std::vector<engine::Ref<TdRoomTile>>(listTile))
        if (tile && TdController::isItemUpgradable(tile->itemType)) tile->upgradeItem();
}

void TdRoom::setFxRefrig(bool shown) {
    if (!shown) {
        // The object came from a pool, so it is switched off and let go, not destroyed.
        if (engine::GameObject* fx = fxRefrig.get()) fx->setActive(false);
        fxRefrig = nullptr;
        return;
    }
    // An effect already held is kept, so repeated calls do not pull a second one that nobody would
    // switch off.
    if (fxRefrig) return;
    if (TdController* c = controller())
        if (ObjectPooler* pool = c->fxRefrigPooler.get())
            if (TdRoomTile* tile = tileDoor.get()) fxRefrig = pool->pullObjectNSetPosition(tile->transform()->position(), true);
}

void TdRoom::setFxProtect(bool shown) {
    if (!shown) {
        if (engine::GameObject* fx = fxProtect.get()) fx->setActive(false);
        fxProtect = nullptr;
        return;
    }
    if (fxProtect) return;
    if (TdController* c = controller())
        if (ObjectPooler* pool = c->fxProtectDoorPooler.get())
            if (TdRoomTile* tile = tileDoor.get()) fxProtect = pool->pullObjectNSetPosition(tile->transform()->position(), true);
}

// ---- endings ----------------------------------------------------------------------------------------

void TdRoom::onDoorDestroyed() {
    // Set first, so that code reached from the steps below already sees a broken room.
    isBroken_ = true;
    stopAllRoutines();
    // The stopped timers can no longer empty their own handles. Left filled, these would keep a
    // later call from starting a new timer.
    invincibleRoutine_ = {};
    repairingBuffRoutine_ = {};
    setFxRefrig(false);
    // The timer that would have hidden this effect has just been stopped, so it is hidden here.
    // The controller is told last, when the room's own state is settled.
    setFxProtect(false);
    if (TdController* c = controller()) c->notifyDoorBroken(tileDoor.get());
}

// Stops the room's routines first, so that no sticker fade or repair runs on during the cleanup.
void TdRoom::onPlayerDie(TdPlayer* p) {
    stopAllRoutines();
    invincibleRoutine_ = {};
    repairingBuffRoutine_ = {};
    if (p)
        if (TdRoomTile* bed = p->tileBed()) bed->clear();
    for (const engine::Ref<TdRoomTile>& tile : listTile)
        if (tile) tile->stopTweens();
    // A door that broke earlier has already reported it; destroying it again would repeat the
    // notice and the sound.
    if (!isBroken_)
        if (TdRoomDoor* d = door()) d->destroy();
}
