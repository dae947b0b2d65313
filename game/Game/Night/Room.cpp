/*
 * Holds what the survivors and monsters of one room share: who sleeps here, which item effects
 * apply, and the door with its timed effects. updateBuff folds the survivors' items into room-wide
 * values, which the door methods then read. Each timed door effect pairs an end in night time with
 * a running flag, so a second call lengthens the effect instead of starting another routine. A
 * broken room or a death stops the routines and clears those flags together.
 */
#include "Game/Night/Room.h"

#include <algorithm>

#include "Game/Night/Boss.h"
#include "Game/Night/Player.h"
#include "Game/Night/RoomBed.h"
#include "Game/Night/RoomDoor.h"
#include "Game/Night/RoomItem.h"
#include "Game/Night/RoomTile.h"
#include "Game/Night/VessimCitadelController.h"
#include "Kestrum/Utility/CollectionX.h"
#include "Kestrum/Utility/EventRegister.h"
#include "Kestrum/Utility/ObjectPooler.h"
#include "Kestrum/Utility/ObjectPoolerInactive.h"
#include "Kestrum/Utility/SoundManager.h"
#include "engine/tween/Tween.h"

namespace {
float nightClock() {
    // Without a controller the clock reads 0, so an end time above 0 then counts as not yet
    // reached.
    const VessimCitadelController* night = VessimCitadelController::instance();
    return night ? night->elapsedTime() : 0.f;
}
bool nightPaused() {
    const VessimCitadelController* night = VessimCitadelController::instance();
    return night && night->isPausing();
}
}  // namespace

void Room::onEnable() { EventRegister::StartEventListener<OnBossLifeEvent>(this); }
void Room::onDisable() { EventRegister::StopEventListener<OnBossLifeEvent>(this); }

void Room::start() {
    // The offset of the open door is doorDirection turned by 90 degrees: (0, 1) puts it at (-1, 0)
    // from its tile, (1, 0) at (0, 1).
    if (RoomTile* tile = tileDoor.get()) {
        tile->setRoom(this);
        tile->initItem(nullptr, RoomItemType::Door, 0);
        // The door stands aside at first: the doorway is open until someone lies down.
        if (RoomDoor* d = door.get())
            d->transform()->setPosition(tile->transform()->position() +
                                        engine::Vector3{-doorDirection.y, doorDirection.x, 0.f});
    }
    // The beds are placed before the count below, which takes only the tiles that are empty at
    // that moment.
    for (const engine::Ref<RoomTile>& bed : listTileBed) {
        if (!bed) continue;
        bed->setRoom(this);
        bed->initItem(nullptr, RoomItemType::Bed, 0);
    }
    // Counted, not derived from the number of beds: a room of two beds has one free tile less.
    emptyTileCount = static_cast<int32_t>(
        std::count_if(listTile.begin(), listTile.end(), [](const engine::Ref<RoomTile>& t) { return t && t->isEmpty(); }));
}

// ---- survivors ------------------------------------------------------------------------------------

void Room::onPlayerReachBed(Player* player, RoomBed* bed) {
    // Call this once per survivor lying down: the list takes the player without looking for a
    // duplicate.
    if (!player) return;
    listPlayer.emplace_back(player);
    if (bed) {
        bed->player = player;
        if (RoomTile* tile = bed->roomTile.get()) tile->player = player;
    }
    if (RoomDoor* d = door.get()) d->onPlayerReachedBed(player);
    hasPlayer = true;
    // The flag is combined with its old value, so a bot arriving later does not clear it.
    hasMainPlayer = hasMainPlayer || player->isMain();
    closeDoor();
    for (const engine::Ref<RoomTile>& tile : listTile) {
        if (!tile) continue;
        tile->setRoom(this);
        if (player->isMain()) {
            tile->showPlacableSticker();
            tile->showUpgradableSticker();
        }
    }
    if (RoomDoor* d = door.get()) d->refreshMaxHp();
    if (player->isMain()) startRoutine(stickerPulse(engine::Ref<Room>(this)));
    // The best rate wins, not the sum or the latest: scales of 0.2 and 0.1 give 1.2 ×
    // DOOR_REGEN_BASE, unless the rate was already higher.
    doorRegenRate = std::max(doorRegenRate, (player->gemBuff.doorRegenScale() + 1.f) * DOOR_REGEN_BASE);
    if (engine::GameObject* los = roomLos.get()) los->setActive(true);
}

void Room::closeDoor() {
    RoomDoor* d = door.get();
    RoomTile* tile = tileDoor.get();
    if (d && tile) engine::Tween::move(d->transform(), tile->transform()->position(), CLOSE_DOOR_SECONDS).setLink(d->gameObject());
    if (engine::Ref<SoundManager> sound = SoundManager::instance()) sound->playDoorClose();
}

void Room::updateBuff() {
    // Everything is cleared and rebuilt from the survivors present, so repeated calls do not stack
    // a bonus and the effect of a lost item disappears. The turret buffs of each player are reset
    // in the loop for the same reason.
    mirrorEffect = 0.f;
    sirenBuffEffect = 0.f;
    sealingPotBuffEffect = 0.f;
    hasSiren = hasRefrig = hasCrucifix = hasSealingPot = hasTrap = hasTorch = false;
    roomDebuffPercentBoss.reset();
    for (const engine::Ref<Player>& ref : listPlayer) {
        Player* p = ref.get();
        if (!p) continue;
        p->resetBuffPercentTurret();
        hasSiren = hasSiren || p->hasSiren;
        hasRefrig = hasRefrig || p->hasRefrig;
        hasCrucifix = hasCrucifix || p->hasCrucifix;
        hasSealingPot = hasSealingPot || p->hasSealingPot;
        hasTrap = hasTrap || p->hasTrap;
        hasTorch = hasTorch || p->hasTorch;
        // Mirrors of several survivors add up to the cap, whereas the siren and sealing pot values
        // below take the highest.
        mirrorEffect = std::min(mirrorEffect + p->mirrorEffect, MIRROR_CAP);
        if (p->hasCompass) p->itemBuffPercentTurret.range += (p->gemBuff.compassScale() + 1.f) * COMPASS_RANGE;
        // Holy water and the booster add to the same attackSpeed, so a survivor with both gets the
        // sum. A gem scale of 0.5 makes the holy water part 1.5 × HOLY_WATER_SPEED.
        if (p->hasHolyWater)
            p->itemBuffPercentTurret.attackSpeed += (p->gemBuff.holyWaterScale() + 1.f) * HOLY_WATER_SPEED;
        if (p->hasEbooster) p->itemBuffPercentTurret.attackSpeed += (p->gemBuff.eBoosterScale() + 1.f) * EBOOSTER_SPEED;
        // Comes after all of this survivor's turret bonuses, so that no partial sum is announced.
        p->onTurretBuffChanged();
        sirenBuffEffect = std::max(sirenBuffEffect, p->persistentBuff.sirenDuration);
        sealingPotBuffEffect = std::max(sealingPotBuffEffect, p->persistentBuff.sealingPotDmgRate);
    }
    // Applied once after the loop, so several refrigerators in the room do not multiply the
    // debuff.
    if (hasRefrig) {
        // The user's gem strengthens the refrigerator of the user's room only, and only while the
        // user's survivor is there to carry it.
        const Player* user = Player::main();
        const float r = hasMainPlayer && user ? (user->gemBuff.refrigScale() + 1.f) * REFRIG_DEBUFF : REFRIG_DEBUFF;
        roomDebuffPercentBoss.attackSpeed += r;
    }
    // The monsters at the door feel the new debuffs at once.
    for (const engine::Ref<Boss>& b : listAttackingBoss)
        if (b) b->updateStatBuff();
    setFxRefrig(hasRefrig);
    setFxMirror(mirrorEffect > 0.f);
    // Only the user's room sets the castle light; otherwise a bot's room without a torch would
    // switch it off.
    if (hasMainPlayer)
        if (VessimCitadelController* night = VessimCitadelController::instance()) night->setLightUpEntireCastle(hasTorch);
}

void Room::onPlayerDied(Player* player) {
    stopRoomRoutines();
    if (player)
        if (RoomTile* bed = player->tileBed.get()) bed->clear();
    for (const engine::Ref<RoomTile>& tile : listTile)
        if (tile) tile->stopTweens();
    // Also sweeps out references to players that no longer exist.
    std::erase_if(listPlayer, [player](const engine::Ref<Player>& p) { return !p || p.get() == player; });
    if (!isBroken_)
        if (RoomDoor* d = door.get()) d->destroy();
}

RoomTile* Room::getRandomEmptyTile() const {
    engine::Ref<RoomTile> tile =
        CollectionX::getRandomItemWithFilter(listTile, [](const engine::Ref<RoomTile>& t) { return t && t->isEmpty(); });
    return tile.get();
}

void Room::addTurretOnRandomTile(int32_t level) {
    // The turret belongs to the user's survivor, whoever sleeps in this room.
    if (RoomTile* tile = getRandomEmptyTile()) tile->initItem(Player::main(), RoomItemType::Turret, level);
}

void Room::upgradeAllBuildings() {
    for (const engine::Ref<RoomTile>& tile : listTile)
        if (tile && VessimCitadelController::isItemUpgradable(tile->itemType)) tile->upgradeItem();
}

// ---- monsters -------------------------------------------------------------------------------------

void Room::addAttackingBoss(engine::Ref<Boss> boss) {
    // A monster is listed once, but the event goes out on every call with the current count.
    if (std::find(listAttackingBoss.begin(), listAttackingBoss.end(), boss) == listAttackingBoss.end())
        listAttackingBoss.push_back(boss);
    OnBossInteractRoomEvent::trigger(BossInteraction::Attack, static_cast<int32_t>(listAttackingBoss.size()),
                                     engine::Ref<Room>(this));
}

void Room::removeAttackingBoss(engine::Ref<Boss> boss) {
    std::erase(listAttackingBoss, boss);
    OnBossInteractRoomEvent::trigger(BossInteraction::Leave, static_cast<int32_t>(listAttackingBoss.size()),
                                     engine::Ref<Room>(this));
}

float Room::getCrucifixRate() const {
    if (!hasCrucifix) return 0.f;
    const VessimCitadelController* night = VessimCitadelController::instance();
    // The reaper rate comes before the talent, so the talent changes nothing in that mode.
    // Elsewhere one survivor with the talent is enough for the whole room, and its value only
    // selects the rate.
    if (night && night->isModeReaper()) return CRUCIFIX_RATE_REAPER;
    const bool talent = std::any_of(listPlayer.begin(), listPlayer.end(),
                                    [](const engine::Ref<Player>& p) { return p && p->persistentBuff.crucifixRate > 0.f; });
    return talent ? CRUCIFIX_RATE_TALENT : CRUCIFIX_RATE;
}

namespace {
void playActions(const std::vector<engine::Ref<RoomTile>>& tiles, RoomItemType type) {
    for (const engine::Ref<RoomTile>& tile : tiles)
        if (tile && tile->itemType == type)
            if (RoomItem* item = tile->item.get()) item->showActionAnimation();
}
}  // namespace

void Room::playCrucifixAnimation() { playActions(listTile, RoomItemType::Crucifix); }
void Room::playSirenAnimation() { playActions(listTile, RoomItemType::Siren); }

void Room::OnEvent(OnBossLifeEvent e) {
    // There is no check of where the boss died, so a room reacts even if that boss never attacked
    // it.
    if (e.bossLife == BossLife::Die) healDoorOnBossDie();
}

// ---- broken room and effects ---------------------------------------------------------------------

void Room::stopRoomRoutines() {
    stopAllRoutines();
    // A stopped routine never reaches the line that clears its own flag. Without this reset the
    // next call would only move the end time, and no routine would run.
    invincibilityRunning_ = corrosionRunning_ = repairingBuffRunning_ = false;
}

void Room::setBroken() {
    isBroken_ = true;
    stopRoomRoutines();
    // The routines that would have switched off the protect and poison effects are stopped by now,
    // so it happens here.
    setFxMirror(false);
    setFxPoisoned(false);
    setFxProtect(false);
    setFxRefrig(false);
}

engine::Vector3 Room::doorTilePosition() const {
    const RoomTile* tile = tileDoor.get();
    return tile ? tile->transform()->position() : transform()->position();
}

// `held` records whether the effect is showing, which makes repeated calls harmless. With no pool
// it stays empty, so a later call tries again.
void Room::setFx(engine::Ref<engine::GameObject>& held, ObjectPoolerInactive* pool, bool isActive) {
    if (isActive && !held) {
        if (pool) held = pool->pullObjectNSetPosition(doorTilePosition(), true);
    } else if (!isActive && held) {
        // Only switched off: the pool hands out its inactive objects again.
        held->setActive(false);
        // The reference must go as well: the pool may give the same object to another room, whose
        // effect a later call here would then switch off.
        held = nullptr;
    }
}

namespace {
// The pool is looked up through the current night on each call, and is null when there is no
// night.
ObjectPoolerInactive* pool(engine::Ref<ObjectPoolerInactive> VessimCitadelController::*field) {
    VessimCitadelController* night = VessimCitadelController::instance();
    return night ? (night->*field).get() : nullptr;
}
}  // namespace

void Room::setFxProtect(bool isActive) { setFx(fxProtect_, pool(&VessimCitadelController::fxProtectDoorPooler), isActive); }
void Room::setFxRefrig(bool isActive) { setFx(fxRefrig_, pool(&VessimCitadelController::fxRefrigPooler), isActive); }
void Room::setFxMirror(bool isActive) { setFx(fxMirror_, pool(&VessimCitadelController::fxMirrorPooler), isActive); }
void Room::setFxPoisoned(bool isActive) {
    setFx(fxPoisoned_, pool(&VessimCitadelController::fxDoorPoisonedPooler), isActive);
}

engine::Routine Room::stickerPulse(engine::Ref<Room> room) {
    auto pulse = engine::seconds(STICKER_PULSE_SECONDS);
    while (room) {
        // The first fade comes at once and the next ones after each wait, until the room is gone
        // or its routines are stopped.
        for (const engine::Ref<RoomTile>& tile : room->listTile)
            if (tile) tile->fadePlacableSticker();
        co_await pulse;
    }
}

// ---- the door -------------------------------------------------------------------------------------

void Room::showDoorHitFx() {
    const float now = engine::Time::time();
    // A skipped hit leaves the timestamp alone, so rapid hits still show an effect once per
    // interval.
    if (now <= lastDoorHitFxTime + HIT_FX_INTERVAL) return;
    lastDoorHitFxTime = now;
    if (ObjectPoolerInactive* hits = pool(&VessimCitadelController::fxDoorHitPooler))
        hits->pullObjectNSetPosition(doorTilePosition(), true);
    if (engine::Ref<SoundManager> sound = SoundManager::instance()) sound->playBossScratch();
}

void Room::onDoorAttacked(double damage) {
    // Shown before the checks, so a hit on an invincible door is still seen and heard though it
    // costs no hp.
    showDoorHitFx();
    RoomDoor* d = door.get();
    if (!d || isBroken_ || nightPaused() || isDoorInvincible()) return;
    const double limit = static_cast<double>(d->maxHp()) * SIREN_HP_RATE;
    // Only the hit that crosses the limit can set off the siren. With a limit of 300 and 350 hp, a
    // hit of 60 leaves 290 and qualifies, while one of 50 lands exactly on 300 and does not. A
    // door already at 290 gets no draw until it is healed above the limit.
    if (hasSiren && d->hpRate() > SIREN_HP_RATE && d->hp() - damage < limit) {
        const float clock = nightClock();
        // The cooldown lowers the chance rather than ruling the siren out. A failed draw does not
        // restart it, since lastSirenTime changes only on success.
        const float chance = clock < lastSirenTime + SIREN_COOLDOWN ? SIREN_CHANCE_COOLING : 1.f;
        // A draw in [0, 1): the upper bound of the engine's draw is never a success.
        const float draw = engine::Random::value();
        if (draw < chance && draw < 1.f) {
            makeDoorInvincible(sirenBuffEffect + SIREN_BASE_SECONDS);
            playSirenAnimation();
            lastSirenTime = clock;
        }
    }
    // The hit that set off the siren still lands.
    d->takeDamage(damage);
}

bool Room::isDoorInvincible() const { return invincibleUntil > nightClock(); }
bool Room::isRepairingBuffActive() const { return repairingBuffUntil > nightClock(); }

bool Room::extendUntil(float& until, float duration) const {
    // The later end wins: at clock 100 with an end of 108, a duration of 5 gives 105 and is
    // refused, while 10 moves the end to 110. Callers take false as a sign to start nothing.
    const float end = nightClock() + duration;
    if (end < until || isBroken_) return false;
    until = end;
    return true;
}

void Room::makeDoorInvincible(float duration) {
    // extendUntil must stand first: with the flag tested before it, a call during a running effect
    // would not lengthen it.
    if (!extendUntil(invincibleUntil, duration) || invincibilityRunning_) return;
    invincibilityRunning_ = true;
    startRoutine(invincibility(engine::Ref<Room>(this)));
}

void Room::corrodeTheDoor(float duration) {
    if (!extendUntil(corrosionUntil, duration) || corrosionRunning_) return;
    corrosionRunning_ = true;
    startRoutine(corrosion(engine::Ref<Room>(this)));
}

void Room::setDoorRepairingBuff(float amount, float duration) {
    // Set before the end time is tested, so a new amount replaces the old one even when its
    // duration is refused, and then lasts until the earlier call's end.
    doorRepairingBuff = amount;
    if (!extendUntil(repairingBuffUntil, duration) || repairingBuffRunning_) return;
    repairingBuffRunning_ = true;
    startRoutine(repairingBuff(engine::Ref<Room>(this)));
}

engine::Routine Room::invincibility(engine::Ref<Room> room) {
    room->setFxProtect(true);
    auto second = engine::seconds(1.f);
    // The end is tested once a second, so the effect can outlast the invincibility a little: an
    // end 2.5 seconds away is noticed after 3.
    while (room && room->isDoorInvincible()) {
        co_await second;
        if (room && room->isBroken_) {
            room->setFxProtect(false);
            co_return;
        }
    }
    if (!room) co_return;
    room->setFxProtect(false);
    room->invincibilityRunning_ = false;
}

engine::Routine Room::corrosion(engine::Ref<Room> room) {
    room->setFxPoisoned(true);
    // Each pass waits first and damages afterwards: a duration of 3 from clock 10 passes the test
    // at about 10, 11 and 12, which makes three ticks.
    while (room && room->corrosionUntil > nightClock()) {
        // Night seconds: a paused night (the revive offer among others) costs the door nothing.
        VessimCitadelController* night = VessimCitadelController::instance();
        if (!night) break;
        engine::Routine tick = night->wait(1.f);
        co_await tick;
        if (!room) co_return;
        RoomDoor* d = room->door.get();
        if (!d || room->isBroken_) break;
        // Goes straight to takeDamage, past onDoorAttacked, so neither its invincibility test nor
        // its siren applies to corrosion.
        d->takeDamage(static_cast<double>(static_cast<float>(d->maxHp()) * CORROSION_RATE));
    }
    if (!room) co_return;
    // The breaks above end here too, so the effect and the flag are cleared however the loop
    // finishes.
    room->setFxPoisoned(false);
    room->corrosionRunning_ = false;
}

engine::Routine Room::repairingBuff(engine::Ref<Room> room) {
    // Checked on night time, so a paused night keeps the debuff for as long as it is paused.
    engine::WaitWhile active([room] { return room && room->isRepairingBuffActive(); });
    co_await active;
    if (!room) co_return;
    room->doorRepairingBuff = 0.f;
    room->repairingBuffRunning_ = false;
}

// The buff scales the repair: a share of 0.1 on a door of 1000 max hp heals 100 with a buff of 0,
// and 50 with -0.5.
void Room::repairShare(double share) {
    if (RoomDoor* d = door.get(); d && !isBroken_)
        d->changeHp(share * (static_cast<double>(doorRepairingBuff) + 1.0) * static_cast<double>(d->maxHp()));
}

void Room::onPropRepair() {
    if (isBroken_) return;
    if (ObjectPoolerInactive* fx = pool(&VessimCitadelController::fxPropRepair))
        fx->pullObjectNSetPosition(doorTilePosition(), true);
    // There is no running flag here: each use starts its own routine, so overlapping repairs add
    // up.
    startRoutine(recoverDoorHp(engine::Ref<Room>(this), PROP_REPAIR_RATE, PROP_REPAIR_SECONDS));
}

engine::Routine Room::recoverDoorHp(engine::Ref<Room> room, float speed, float duration) {
    // Steps on unpaused frames only, each healing its frame's share.
    while (duration > 0.f) {
        VessimCitadelController* night = VessimCitadelController::instance();
        if (!night) co_return;
        const engine::WaitWhile pausing = night->waitWhilePausing();
        co_await pausing;
        // Tested after the wait, since the door may have broken or the room vanished meanwhile.
        if (!room || room->isBroken_) co_return;
        const float dt = engine::Time::deltaTime();
        // The frame shares add up to about speed × duration at any frame rate: 0.1 over 5 seconds
        // comes to half the max hp, before the buff.
        room->repairShare(static_cast<double>(speed * dt));
        duration -= dt;
    }
}

void Room::repairByStation() { repairShare(STATION_REPAIR_RATE); }

void Room::regenDoor() {
    // Calls changeHp directly, so doorRepairingBuff does not affect this regeneration as it does
    // repairShare.
    if (RoomDoor* d = door.get(); d && !isBroken_) d->changeHp(static_cast<double>(doorRegenRate) * static_cast<double>(d->maxHp()));
}

void Room::healDoorOnBossDie() {
    float best = 0.f;
    // The highest value counts, not the sum: 0.05 and 0.1 heal 100 of 1000 max hp. With no
    // survivors the value stays 0 and the door is left alone.
    for (const engine::Ref<Player>& p : listPlayer)
        if (p) best = std::max(best, p->gemBuff.doorHealOnBossDie());
    if (best <= 0.f) return;
    if (RoomDoor* d = door.get(); d && !isBroken_) d->changeHp(static_cast<double>(best) * static_cast<double>(d->maxHp()));
}
