/*
 * Carries a survivor from its set-up through the bed to its death. setData folds the buffs into
 * the limits; reaching a free bed ends the walking routines and starts the heart beat, whose ticks
 * call collectIncome. Tiles report built and removed items, and the list and counters kept from
 * those reports feed the income, the item limits and the room's bonuses. Prop cooldowns and timed
 * turret bonuses run on the night controller when there is one, because lying down stops the
 * survivor's own routines; they hold a Ref and test it again after each wait.
 */
#include "Game/Night/Player.h"

#include <algorithm>
#include <cmath>

#include "Game/Night/Boss.h"
#include "Game/Shared/FloatCollectingText.h"
#include "Game/Night/Room.h"
#include "Game/Night/RoomBed.h"
#include "Game/Night/RoomItem.h"
#include "Game/Night/RoomTile.h"
#include "Game/Night/Turret.h"
#include "Game/Night/VessimCitadelController.h"
#include "Helper/TalentHelperVc.h"
#include "Kestrum/UI/TwoStateObject.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/GameConfig.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {

// Wallet sums never wrap: a balance stays at the int64 limits.
int64_t addSaturated(int64_t a, int64_t b) {
    int64_t out = 0;
    // A sum overflows only when both operands have the same sign, so the sign of b alone tells
    // which limit was passed: INT64_MAX + 5 stays at INT64_MAX.
    if (__builtin_add_overflow(a, b, &out)) return b > 0 ? INT64_MAX : INT64_MIN;
    return out;
}

bool isOre(RoomItemType type) {
    return type == RoomItemType::OreCopper || type == RoomItemType::OreSilver || type == RoomItemType::OreGold ||
           type == RoomItemType::OreDiamond;
}

// The has-flag of the single-piece item kinds; none for the others.
bool* flagOf(Player& p, RoomItemType type) {
    switch (type) {
        case RoomItemType::Compass: return &p.hasCompass;
        case RoomItemType::Atm: return &p.hasAtm;
        case RoomItemType::HolyWater: return &p.hasHolyWater;
        case RoomItemType::Siren: return &p.hasSiren;
        case RoomItemType::EBooster: return &p.hasEbooster;
        case RoomItemType::Refrig: return &p.hasRefrig;
        case RoomItemType::Crucifix: return &p.hasCrucifix;
        case RoomItemType::SealingPot: return &p.hasSealingPot;
        case RoomItemType::Trap: return &p.hasTrap;
        case RoomItemType::Torch: return &p.hasTorch;
        // Counted kinds and untracked ones end here; the callers test for null before they write.
        default: return nullptr;
    }
}

// A tile without an item, or an item without its asset, counts as 0, so such a tile still earns
// the flat gain where one is added.
int64_t effectValueOf(const RoomTile& tile) {
    const RoomItem* item = tile.item.get();
    return item && item->itemAsset ? item->itemAsset->effectValue : 0;
}

}  // namespace

// ---- set-up and the wallet ------------------------------------------------------------------------

void Player::awake() {
    faceDirection = initFaceDirection;
    if (nodeStandLie) nodeStandLie->setState1();
}

void Player::start() { showIdleAnimation(); }

void Player::setData(const HeroAsset& info) {
    playerInfo = info;
    // The reaper night ignores the talents: it starts from a default PlayerBuff with three fixed
    // values, so every survivor there has the same base before its hero's own buff is merged.
    if (RunEntry::nightPlayMode == PlayMode::Reaper) {
        persistentBuff = PlayerBuff{};
        persistentBuff.doorHp = 0.3f;
        persistentBuff.turretDmg = 1.0f;
        persistentBuff.turretAtkSpeed = 0.2f;
    } else {
        persistentBuff = TalentHelperVc::getTalentBuff();
    }
    // Tested before the hero's buff is merged, so only the flag of the base buff chosen above can
    // add this 0.1.
    if (persistentBuff.hasTurretSpPerAttack) persistentBuff.turretAtkSpeed += 0.1f;
    persistentBuff.merge(playerInfo.buffNight);
    initGemBuff();
    // Saturating: an authored count near the int32 limit must not wrap the limit negative.
    turretLimit = static_cast<int32_t>(std::min<int64_t>(INT32_MAX, int64_t{persistentBuff.maxTurretCount} + 5));
    repairStationLimit =
        static_cast<int32_t>(std::min<int64_t>(INT32_MAX, int64_t{persistentBuff.maxRepairStationCount} + 1));
    onSetData();
}

// The base survivor gets a default gem record. setData calls this virtual step before onSetData,
// so a subclass finds its gem buff ready there.
void Player::initGemBuff() { gemBuff = GemBuffIngameNight{}; }

void Player::updateGold(int64_t amount) { gold = addSaturated(gold, amount); }

void Player::updateEnergy(int32_t amount) { energy = addSaturated(energy, amount); }

void Player::updateGoldEnergy(int64_t goldAmount, int32_t energyAmount) {
    gold = addSaturated(gold, goldAmount);
    energy = addSaturated(energy, energyAmount);
}

// ---- item bookkeeping -------------------------------------------------------------------------

void Player::onItemAdded(RoomTile* tile) {
    if (!tile) return;
    listTile.emplace_back(tile);
    const RoomItemType type = tile->itemType;
    if (type == RoomItemType::Turret) {
        ++turretCount;
    } else if (type == RoomItemType::EnergyTower) {
        ++energyTowerCount;
    } else if (type == RoomItemType::RepairStation) {
        ++repairStationCount;
    } else if (type == RoomItemType::Mirror) {
        ++mirrorCount;
    } else if (isOre(type)) {
        ++oreCount;
    } else if (bool* flag = flagOf(*this, type)) {
        *flag = true;
    }
    afterItemCountChanged(type);
}

// Call it while the tile still has the type of the item being removed; with the type already
// cleared, the wrong counter or none would go down.
void Player::onItemRemoved(RoomTile* tile) {
    if (!tile) return;
    // Also drops references to tiles that no longer exist. It has to run before the flag is worked
    // out below: hasItemType then sees only the remaining tiles, so the flag stays set while
    // another item of that kind is left.
    std::erase_if(listTile, [tile](const engine::Ref<RoomTile>& t) { return !t || t.get() == tile; });
    const RoomItemType type = tile->itemType;
    if (type == RoomItemType::Turret) {
        --turretCount;
    } else if (type == RoomItemType::EnergyTower) {
        --energyTowerCount;
    } else if (type == RoomItemType::RepairStation) {
        --repairStationCount;
    } else if (type == RoomItemType::Mirror) {
        mirrorCount = std::max(mirrorCount - 1, 0);
    } else if (isOre(type)) {
        --oreCount;
    } else if (bool* flag = flagOf(*this, type)) {
        *flag = hasItemType(type);
    }
    afterItemCountChanged(type);
}

// The mirror share is computed anew from the count instead of being adjusted, so repeated adding
// and removing leaves no rounding drift. With no mirrorDmgRate, a mirrorScale of 0 and two mirrors
// it is (0 + 1 * 0.01) * 2 = 0.02.
void Player::afterItemCountChanged(RoomItemType type) {
    if (type == RoomItemType::Mirror)
        mirrorEffect = (persistentBuff.mirrorDmgRate + (gemBuff.mirrorScale() + 1.f) * 0.01f) *
                       static_cast<float>(mirrorCount);
    // Turrets take no part in the room's item bonuses.
    if (type != RoomItemType::Turret && room) room->updateBuff();
}

void Player::onItemUpgraded(RoomTile* tile) {
    // Keeps the highest level reported by an upgrade. Removing a tower does not lower it, so a
    // requirement met once through isPassedPrecondition stays met.
    if (tile && tile->itemType == RoomItemType::EnergyTower) maxEnergyTowerLevel = std::max(maxEnergyTowerLevel, tile->level);
}

bool Player::hasItemType(RoomItemType type) const {
    return std::any_of(listTile.begin(), listTile.end(),
                       [type](const engine::Ref<RoomTile>& t) { return t && t->itemType == type; });
}

// Before the survivor lies down, tileBed and room are null, so a bed or door requirement fails
// even for level 0. Kinds without a case have no requirement.
bool Player::isPassedPrecondition(RoomItemType itemType, int32_t requiredLevel) const {
    switch (itemType) {
        case RoomItemType::Bed: return tileBed && tileBed->level >= requiredLevel;
        case RoomItemType::Door: return room && room->tileDoor && room->tileDoor->level >= requiredLevel;
        case RoomItemType::EnergyTower: return maxEnergyTowerLevel >= requiredLevel;
        default: return true;
    }
}

// The turret limit counts in two play modes only, the repair station limit in all of them, and
// other kinds have none here.
bool Player::isReachedItemLimit(RoomItemType itemType) const {
    const PlayMode mode = RunEntry::nightPlayMode;
    if (itemType == RoomItemType::Turret)
        return (mode == PlayMode::Suvival || mode == PlayMode::Reaper) && turretCount >= turretLimit;
    if (itemType == RoomItemType::RepairStation) return repairStationCount >= repairStationLimit;
    return false;
}

TurretStat Player::buffPercentTurret() const {
    TurretStat sum = itemBuffPercentTurret;
    sum.damage += timedBuffPercentTurret.damage;
    sum.attackSpeed += timedBuffPercentTurret.attackSpeed;
    sum.range += timedBuffPercentTurret.range;
    return sum;
}

// Adds to the running sum, so the room has to call resetBuffPercentTurret before it folds its
// items again, or the previous fold would count twice.
void Player::updateBuffPercentTurret(int32_t damage, float attackSpeed, float range) {
    itemBuffPercentTurret.damage += damage;
    itemBuffPercentTurret.attackSpeed += attackSpeed;
    itemBuffPercentTurret.range += range;
}

void Player::onTurretBuffChanged() {
    // The item type filters first; the cast then skips a tile whose item is gone or is not a
    // Turret object.
    for (const engine::Ref<RoomTile>& tile : listTile)
        if (tile && tile->itemType == RoomItemType::Turret)
            if (auto* turret = dynamic_cast<Turret*>(tile->item.get())) turret->onStatBuffChanged();
}

// ---- floating texts ---------------------------------------------------------------------------

void Player::showFloatGold(int64_t amount, engine::Vector3 position, bool onlyForMain) {
    if (onlyForMain && !isMain()) return;
    VessimCitadelController* night = VessimCitadelController::instance();
    if (!night || !night->floatGoldPooler) return;
    if (auto* text = night->floatGoldPooler->pullCastedObjectNSetPosition<FloatCollectingText>(position, true))
        text->doAnimation(amount);
}

void Player::showFloatEnergy(int64_t amount, engine::Vector3 position) {
    // Energy texts are for the user's survivor alone, whereas gold texts let the caller choose
    // through onlyForMain.
    if (!isMain()) return;
    VessimCitadelController* night = VessimCitadelController::instance();
    if (!night || !night->floatEnergyPooler) return;
    if (auto* text = night->floatEnergyPooler->pullCastedObjectNSetPosition<FloatCollectingText>(position, true))
        text->doAnimation(amount);
}

// ---- the bed and the income -------------------------------------------------------------------

void Player::onTriggerEnter2D(const engine::Contact2D& contact) {
    // Once lying down, a survivor ignores every other bed it touches.
    if (isSleeping) return;
    RoomBed* bed = contact.getComponentInParent<RoomBed>();
    // A bed that already has a player is ignored, and the survivor stays awake and can take
    // another one.
    if (!bed || bed->player) return;
    onReachBed(bed);
}

void Player::onReachBed(RoomBed* bed) {
    // Tested again here, since this virtual method can be called without going through the
    // trigger.
    if (!bed || isSleeping) return;
    // Must come before the heart beat is started below, which it would otherwise stop as well. It
    // also ends the facing routine, so the model keeps its last direction in bed.
    stopAllRoutines();
    tileBed = bed->roomTile;
    room = tileBed ? tileBed->room : engine::Ref<Room>();
    if (nodeStandLie) nodeStandLie->setState2();
    // Set before the room is told, so that a second call made from within onPlayerReachBed returns
    // at once.
    isSleeping = true;
    if (room) room->onPlayerReachBed(this, bed);
    startRoutine(heartBeat(engine::Ref<Player>(this)));
    if (rb) {
        // Clears the walking speed before the snap to the bed, so the body does not slide on from
        // there.
        rb->setVelocity({0.f, 0.f});
        const engine::Vector3 p = bed->transform()->position();
        rb->setPosition({p.x, p.y});
    }
}

engine::Routine Player::heartBeat(engine::Ref<Player> self) {
    const engine::WaitForSeconds& second = GameConfig::waitOneSecond();
    while (self) {
        // The wait comes first, so the first income falls one second after lying down. The
        // survivor may be destroyed meanwhile, hence the new get() afterwards.
        co_await second;
        if (Player* p = self.get()) p->collectIncome();
    }
}

void Player::collectIncome() {
    // A tick that falls into a pause is dropped, not made up for later.
    if (VessimCitadelController* night = VessimCitadelController::instance(); night && night->isPausing()) return;
    Room* r = room.get();
    if (r) r->regenDoor();
    // A copy: a floating text or a door repair never changes the list, but a destroyed tile may.
    const std::vector<engine::Ref<RoomTile>> tiles = listTile;
    for (const engine::Ref<RoomTile>& ref : tiles) {
        RoomTile* tile = ref.get();
        // Refs to tiles destroyed earlier in this tick read as null here, and disabled items earn
        // nothing.
        if (!tile || tile->isItemDisabled()) continue;
        const engine::Vector3 at = tile->transform()->position();
        if (tile->itemType == RoomItemType::EnergyTower) {
            // The multiplier applies to the item's value only, and the flat gain is added once per
            // tower: a value of 2, a multiplier of 3 and an energyGain of 1 give 7.
            const int64_t amount =
                addSaturated(effectValueOf(*tile) * energyRevMultiply, persistentBuff.energyGain);
            // The tick writes the wallet fields directly instead of calling the virtual update
            // methods, so a subclass hears of the whole tick once, through onResourceUpdated at
            // its end.
            energy = addSaturated(energy, amount);
            showFloatEnergy(amount, at);
        } else if (tile->itemType == RoomItemType::RepairStation) {
            if (r) r->repairByStation();
        } else if (isOre(tile->itemType)) {
            // A rate of 0.5 without a gem bonus makes a share of 1.5; an ore worth 3 then yields
            // 4.5, cut to 4. The upper clamp is the largest float below 2^31, because converting a
            // float outside the int32 range is undefined.
            const float share = persistentBuff.oreGainRate + 1.f + gemBuff.oreGainBonus();
            const auto amount = static_cast<int32_t>(
                std::clamp(share * static_cast<float>(effectValueOf(*tile)), -2147483648.f, 2147483520.f));
            gold = addSaturated(gold, amount);
            showFloatGold(amount, at, true);
        }
    }
    if (RoomTile* bedTile = tileBed.get()) {
        // Same rule as for the towers: goldRevMultiply scales the bed's value, then goldGain is
        // added unscaled. Ore income above is not touched by goldRevMultiply.
        const int64_t amount = addSaturated(effectValueOf(*bedTile) * goldRevMultiply, persistentBuff.goldGain);
        gold = addSaturated(gold, amount);
        showFloatGold(amount, bedTile->transform()->position(), false);
    }
    onResourceUpdated();
}

// ---- animation and facing ---------------------------------------------------------------------

void Player::showIdleAnimation() {
    if (modelAnimation) modelAnimation->setAnimation(0, idleAnim, true);
}

void Player::showMovementAnimation() {
    if (modelAnimation) modelAnimation->setAnimation(0, movementAnim, true);
}

void Player::startFacing() { startRoutine(trackFaceDirection(engine::Ref<Player>(this))); }

void Player::face(FaceDirection direction) {
    faceDirection = direction;
    if (!flip) return;
    engine::Vector3 s = flip->localScale();
    // Compared with the authored direction, not with Right: a model drawn facing left gets +1 for
    // Left and -1 for Right. The x scale is overwritten, so any other width belongs on another
    // node.
    s.x = direction == initFaceDirection ? 1.f : -1.f;
    flip->setLocalScale(s);
}

engine::Routine Player::trackFaceDirection(engine::Ref<Player> self) {
    float lastX = self ? self->transform()->position().x : 0.f;
    while (Player* p = self.get()) {
        const float x = p->transform()->position().x;
        // Compares with the previous frame's x and ignores steps of up to 0.01, so jitter does not
        // flip the model: from 2.00 to 2.05 turns it right, from 2.00 to 2.005 leaves it as it is.
        if (x > lastX + 0.01f && p->faceDirection != FaceDirection::Right) {
            p->face(FaceDirection::Right);
        } else if (x < lastX - 0.01f && p->faceDirection != FaceDirection::Left) {
            p->face(FaceDirection::Left);
        }
        lastX = x;
        co_await engine::nextFrame();
    }
}

// ---- death ------------------------------------------------------------------------------------

void Player::die() {
    // A second call while the object is already being destroyed does nothing, so the death is not
    // announced twice.
    if (isDestroying()) return;
    if (!dieSound.empty()) {
        if (SoundManager* sound = SoundManager::instance().get())
            if (engine::AudioClipRef clip = engine::AudioClip::find(dieSound)) sound->playClip(clip, 1.f);
    }
    // The controller, the room and the event's listeners are told before destroy, while this
    // survivor and its fields can still be read.
    if (VessimCitadelController* night = VessimCitadelController::instance()) night->onPlayerDie(this);
    if (Room* r = room.get()) r->onPlayerDied(this);
    // Has to be stopped here: the cooldown routine that normally ends this sound returns without
    // touching it once the survivor is gone.
    if (engine::AudioSource* s = propRepairSound.get(); s && s->isPlaying()) s->stop();
    propRepairSound = {};
    EventManager::TriggerEvent<OnPlayerDie>(OnPlayerDie(engine::Ref<Player>(this)));
    stopAllRoutines();
    engine::destroy(gameObject());
}

// ---- props ------------------------------------------------------------------------------------

bool Player::hasUsableRoom() const { return room && !room->isBroken(); }
// Tested with <= because the last frame usually takes the cooldown a little below zero.
bool Player::canUsePropRepair() const { return hasUsableRoom() && propRepairCooldownTime <= 0.f; }
bool Player::canUsePropShield() const { return hasUsableRoom() && propShieldCooldownTime <= 0.f; }
bool Player::canUsePropStun() const { return hasUsableRoom() && propStunCooldownTime <= 0.f; }

void Player::usePropRepair() {
    if (!canUsePropRepair()) return;
    // The cooldown is started before the room's repair, and on the controller, so that stopping
    // this survivor's routines does not freeze it.
    if (VessimCitadelController* night = VessimCitadelController::instance())
        night->startRoutine(countPropRepairCooldown(engine::Ref<Player>(this)));
    room->onPropRepair();
}

void Player::usePropShield() {
    if (!canUsePropShield()) return;
    if (VessimCitadelController* night = VessimCitadelController::instance())
        night->startRoutine(countPropShieldCooldown(engine::Ref<Player>(this)));
    room->onPropShield();
}

void Player::usePropStun() {
    if (!canUsePropStun()) return;
    // The controller supplies both the monster list and the cooldown, so without it nothing is
    // used up.
    VessimCitadelController* night = VessimCitadelController::instance();
    if (!night) return;
    night->startRoutine(countPropStunCooldown(engine::Ref<Player>(this)));
    // A copy: a stun may change the list of live monsters.
    const std::vector<engine::Ref<Boss>> monsters = night->listBossAlive();
    for (const engine::Ref<Boss>& boss : monsters)
        if (boss) boss->applyEffectStun(StunSource::MainPlayerProp, PROP_STUN_SECONDS);
}

// Callers read deltaTime after this resumes and subtract that one frame, so the length of a pause
// is never taken off a cooldown or a multiplier.
engine::Routine Player::waitUnpausedFrame() {
    if (VessimCitadelController* night = VessimCitadelController::instance()) {
        const engine::WaitWhile pausing = night->waitWhilePausing();
        co_await pausing;
    } else {
        co_await engine::nextFrame();
    }
}

engine::Routine Player::countPropRepairCooldown(engine::Ref<Player> self) {
    if (!self) co_return;
    self->propRepairSound = {};
    // Only the user's survivor is heard; for the others the reference stays empty and the stop
    // further down is skipped.
    if (self->isMain())
        if (SoundManager* sound = SoundManager::instance().get())
            self->propRepairSound = engine::Ref<engine::AudioSource>(sound->playClipStoppable(sound->propRepair));
    float elapsed = 0.f;
    self->propRepairCooldownTime = PROP_REPAIR_COOLDOWN;
    while (self && self->propRepairCooldownTime > 0.f) {
        co_await waitUnpausedFrame();
        Player* p = self.get();
        if (!p) co_return;
        const float dt = engine::Time::deltaTime();
        p->propRepairCooldownTime -= dt;
        elapsed += dt;
        // With 30 seconds of cooldown and 10 of sound, it stops when about 20 seconds are left.
        // Clearing the reference keeps later frames from stopping it again.
        if (elapsed >= PROP_REPAIR_SOUND_SECONDS && p->propRepairSound) {
            p->propRepairSound->stop();
            p->propRepairSound = {};
        }
    }
}

// Not a coroutine itself: it hands back countDown's routine, with the member pointer choosing
// which cooldown runs.
engine::Routine Player::countPropShieldCooldown(engine::Ref<Player> self) {
    return countDown(std::move(self), &Player::propShieldCooldownTime, PROP_SHIELD_COOLDOWN);
}

engine::Routine Player::countPropStunCooldown(engine::Ref<Player> self) {
    return countDown(std::move(self), &Player::propStunCooldownTime, PROP_STUN_COOLDOWN);
}

// Takes a member pointer, not a float pointer, because the survivor can be destroyed between two
// frames; the field is reached through the checked Ref each time.
engine::Routine Player::countDown(engine::Ref<Player> self, float Player::*cooldown, float seconds) {
    if (!self) co_return;
    self.get()->*cooldown = seconds;
    while (self && self.get()->*cooldown > 0.f) {
        co_await waitUnpausedFrame();
        if (Player* p = self.get()) p->*cooldown -= engine::Time::deltaTime();
    }
}

// ---- timed bonuses ----------------------------------------------------------------------------

void Player::updateBuffPercentTurret(int32_t damage, float attackSpeed, float range, float duration) {
    TurretStat buff;
    buff.damage = damage;
    buff.attackSpeed = attackSpeed;
    buff.range = range;
    // On the night's clock, not this survivor's: lying down in a bed stops every routine of the
    // survivor, and a bonus stopped halfway would never be taken back.
    if (VessimCitadelController* night = VessimCitadelController::instance())
        night->startRoutine(timedTurretBuff(engine::Ref<Player>(this), buff, duration));
    else
        startRoutine(timedTurretBuff(engine::Ref<Player>(this), buff, duration));
}

// Adds its amounts and later subtracts the same ones, so overlapping bonuses stack and end
// independently: 20 damage for 10 seconds and 30 for 5 give 50, then 20. The buff is a by-value
// parameter, so the routine keeps its own copy across the wait.
engine::Routine Player::timedTurretBuff(engine::Ref<Player> self, TurretStat buff, float duration) {
    if (!self) co_return;
    self->timedBuffPercentTurret.damage += buff.damage;
    self->timedBuffPercentTurret.attackSpeed += buff.attackSpeed;
    self->timedBuffPercentTurret.range += buff.range;
    self->onTurretBuffChanged();
    if (VessimCitadelController* night = VessimCitadelController::instance()) {
        co_await night->wait(duration);
    } else {
        co_await engine::seconds(duration);
    }
    Player* p = self.get();
    if (!p) co_return;
    p->timedBuffPercentTurret.damage -= buff.damage;
    p->timedBuffPercentTurret.attackSpeed -= buff.attackSpeed;
    p->timedBuffPercentTurret.range -= buff.range;
    // The turrets must be told after both the adding and the removal, since they recompute their
    // stats on this call.
    p->onTurretBuffChanged();
}

engine::Routine Player::setGoldRevMultiply(int32_t multiply, float duration) {
    return revMultiply(engine::Ref<Player>(this), &Player::goldRevMultiply, multiply, duration);
}

engine::Routine Player::setEnergyRevMultiply(int32_t multiply, float duration) {
    return revMultiply(engine::Ref<Player>(this), &Player::energyRevMultiply, multiply, duration);
}

// Sets the field instead of scaling it, so multipliers do not stack. With a duration of 0 or less
// the loop is skipped and the field goes straight back to 1.
engine::Routine Player::revMultiply(engine::Ref<Player> self, int32_t Player::*field, int32_t multiply,
                                    float duration) {
    if (!self) co_return;
    self.get()->*field = multiply;
    float remaining = duration;
    while (remaining > 0.f) {
        co_await waitUnpausedFrame();
        Player* p = self.get();
        if (!p) co_return;
        remaining -= engine::Time::deltaTime();
        // Written again each frame because another multiplier on the same field may have ended and
        // set it to 1; the one still running puts its value back.
        p->*field = multiply;
    }
    if (Player* p = self.get()) p->*field = 1;
}
