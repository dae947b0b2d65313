/*
 * Looks after a room's door: spawning and upgrading it, passing hits on to it, healing it, and
 * running its timed effects. Invincibility, corrosion and the repairing buff each have an end time
 * on the night clock, a running flag and one routine; a further call moves the end time and starts
 * a routine only when none is running. Once the room is broken, upgrades, hits, repairs and new
 * effects are refused.
 */
#include "Game/Room.h"

#include "Game/RoomDoor.h"
#include "Game/VessimCitadelController.h"
#include "Kestrum/Utility/SoundManager.h"

namespace {
// Without a night controller the clock reads 0, and nightPaused reports no pause.
float nightClock() {
    const VessimCitadelController* night = VessimCitadelController::instance();
    return night ? night->elapsedTime() : 0.f;
}
bool nightPaused() {
    const VessimCitadelController* night = VessimCitadelController::instance();
    return night && night->isPausing();
}
}  // namespace

RoomDoor* Room::spawnDoor(int32_t level) {
    RoomItemAssetPtr asset = VessimCitadelController::getItemAsset(RoomItemType::Door, level);
    // A level without a record leaves the door and doorLevel untouched, so an upgrade past the
    // last record changes nothing. The result is null if there was no door yet.
    if (!asset) return door.get();
    RoomDoor* d = door.get();
    if (!d) {
        engine::GameObject* go = engine::GameObject::create("Door");
        go->transform()->setParent(transform(), false);
        d = go->addComponent<RoomDoor>();
        door = engine::Ref<RoomDoor>(d);
    }
    doorLevel = level;
    d->onSpawn(this, std::move(asset));
    return d;
}

void Room::upgradeDoor() {
    if (isBroken_) return;
    spawnDoor(doorLevel + 1);
}

void Room::setBroken() {
    isBroken_ = true;
    stopAllRoutines();
    // The stopped routines can no longer reset their own flags, so that is done here.
    invincibilityRunning_ = corrosionRunning_ = repairingBuffRunning_ = false;
    protectShown_ = poisonedShown_ = false;
}

void Room::showDoorHitFx() {
    const float now = engine::Time::time();
    // Uses engine time, and skips the sound until more than HIT_FX_INTERVAL has passed since the
    // last one.
    if (now <= lastDoorHitFxTime + HIT_FX_INTERVAL) return;
    lastDoorHitFxTime = now;
    if (engine::Ref<SoundManager> sound = SoundManager::instance()) sound->playBossScratch();
}

void Room::onDoorAttacked(double damage) {
    // Comes before the checks, so a hit that does no damage because of invincibility or a pause
    // can still be heard.
    showDoorHitFx();
    RoomDoor* d = door.get();
    if (!d || isBroken_ || nightPaused() || isDoorInvincible()) return;
    const double limit = static_cast<double>(d->maxHp()) * SIREN_HP_RATE;
    // Only the hit that carries the door across the threshold qualifies. If the rate were 0.25 and
    // the maximum 1000, a hit of 60 at 300 HP would leave 240 and qualify; a hit of 50 would leave
    // exactly 250 and would not.
    if (hasSiren && d->hpRate() > SIREN_HP_RATE && d->hp() - damage < limit) {
        const float clock = nightClock();
        // During the cooldown the siren has only a reduced chance; afterwards a chance of 1
        // accepts each draw below 1.
        const float chance = clock < lastSirenTime + SIREN_COOLDOWN ? SIREN_CHANCE_COOLING : 1.f;
        // A draw in [0, 1): the upper bound of the engine's draw is never a success.
        const float draw = engine::Random::value();
        if (draw < chance && draw < 1.f) {
            makeDoorInvincible(sirenBuffEffect + SIREN_BASE_SECONDS);
            // Set only when the siren goes off, so a failed draw does not restart the cooldown.
            lastSirenTime = clock;
        }
    }
    // The hit that set off the siren still lands.
    d->takeDamage(damage);
}

bool Room::isDoorInvincible() const { return invincibleUntil > nightClock(); }
bool Room::isRepairingBuffActive() const { return repairingBuffUntil > nightClock(); }

// An effect's end can move later but not earlier. With the clock at 40 and an end of 50, a
// duration of 5 is refused (45), while 20 moves the end to 60.
bool Room::extendUntil(float& until, float duration) const {
    const float end = nightClock() + duration;
    if (end < until || isBroken_) return false;
    until = end;
    return true;
}

void Room::makeDoorInvincible(float duration) {
    // The extension is evaluated before the running flag, so a routine already under way picks up
    // the later end.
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
    // Stored before the time check, so a call with a shorter duration changes the strength but
    // keeps the later end.
    doorRepairingBuff = amount;
    if (!extendUntil(repairingBuffUntil, duration) || repairingBuffRunning_) return;
    repairingBuffRunning_ = true;
    startRoutine(repairingBuff(engine::Ref<Room>(this)));
}

// Looks once a second, so protectShown_ can stay set for a moment after the protection ends;
// whether hits count is decided by isDoorInvincible.
engine::Routine Room::invincibility(engine::Ref<Room> room) {
    room->protectShown_ = true;
    auto second = engine::seconds(1.f);
    while (room && room->isDoorInvincible()) {
        co_await second;
        if (room && room->isBroken_) {
            room->protectShown_ = false;
            co_return;
        }
    }
    if (!room) co_return;
    room->protectShown_ = false;
    room->invincibilityRunning_ = false;
}

engine::Routine Room::corrosion(engine::Ref<Room> room) {
    room->poisonedShown_ = true;
    // The end is checked before each wait and damage comes after it, so a duration of 2.5 seconds
    // gives three ticks.
    while (room && room->corrosionUntil > nightClock()) {
        // Night seconds: a paused night (the revive offer among others) costs the door nothing.
        VessimCitadelController* night = VessimCitadelController::instance();
        if (!night) break;
        engine::Routine tick = night->wait(1.f);
        co_await tick;
        if (!room) co_return;
        // Fetched again after each wait, as the door may have gone meanwhile.
        RoomDoor* d = room->door.get();
        if (!d || room->isBroken_) break;
        // Goes straight to takeDamage, so the invincibility and siren checks of onDoorAttacked do
        // not apply to corrosion.
        d->takeDamage(static_cast<double>(static_cast<float>(d->maxHp()) * CORROSION_RATE));
    }
    if (!room) co_return;
    room->poisonedShown_ = false;
    room->corrosionRunning_ = false;
}

engine::Routine Room::repairingBuff(engine::Ref<Room> room) {
    // Checked on night time, so a paused night keeps the debuff for as long as it is paused.
    engine::WaitWhile active([room] { return room && room->isRepairingBuffActive(); });
    co_await active;
    if (!room) co_return;
    // Zero brings the factor in repairShare back to 1.
    room->doorRepairingBuff = 0.f;
    room->repairingBuffRunning_ = false;
}

// A buff of -0.5 halves the repair: a share of 0.1 on a maximum of 1000 then asks for 50 HP
// instead of 100.
void Room::repairShare(double share) {
    if (RoomDoor* d = door.get(); d && !isBroken_)
        d->changeHp(share * (static_cast<double>(doorRepairingBuff) + 1.0) * static_cast<double>(d->maxHp()));
}

void Room::onPropRepair() {
    if (isBroken_) return;
    // No running flag here: each call starts its own routine, so overlapping repairs add up.
    startRoutine(recoverDoorHp(engine::Ref<Room>(this), PROP_REPAIR_RATE, PROP_REPAIR_SECONDS));
}

engine::Routine Room::recoverDoorHp(engine::Ref<Room> room, float speed, float duration) {
    // Steps on unpaused frames only, each healing its frame's share.
    while (duration > 0.f) {
        VessimCitadelController* night = VessimCitadelController::instance();
        if (!night) co_return;
        const engine::WaitWhile pausing = night->waitWhilePausing();
        co_await pausing;
        if (!room || room->isBroken_) co_return;
        // Read after the wait, so it is the length of the frame being healed. A speed of 0.05 over
        // 4 seconds adds up to about 0.2 of the maximum.
        const float dt = engine::Time::deltaTime();
        room->repairShare(static_cast<double>(speed * dt));
        duration -= dt;
    }
}

void Room::repairByStation() { repairShare(STATION_REPAIR_RATE); }

// Calls changeHp directly, so the doorRepairingBuff factor of repairShare is not applied;
// healDoorOnBossDie does the same.
void Room::regenDoor() {
    if (RoomDoor* d = door.get(); d && !isBroken_) d->changeHp(static_cast<double>(doorRegenRate) * static_cast<double>(d->maxHp()));
}

void Room::healDoorOnBossDie(float bestHealShare) {
    // A negative share would otherwise be passed on as a loss of HP.
    if (bestHealShare <= 0.f) return;
    if (RoomDoor* d = door.get(); d && !isBroken_) d->changeHp(static_cast<double>(bestHealShare) * static_cast<double>(d->maxHp()));
}
