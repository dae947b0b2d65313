/*
 * Drives a player's run from the start event to its death. The battle event leads to the bed, and
 * reaching it binds the room and starts a one-second beat that pays income from the bed and the
 * owned tiles. Tiles report being built, cleared and upgraded, which keeps the counts and flags
 * used by limits, preconditions and the room's buffs. Timed effects are coroutines: prop cooldowns
 * run on the controller, while income and timed turret bonuses run on the player and end when its
 * routines are stopped.
 */
#include "Game/TowerDefense/TdPlayer.h"

#include <algorithm>
#include <cmath>

#include "Game/TowerDefense/TdController.h"
#include "Game/TowerDefense/TdFloatText.h"
#include "Game/TowerDefense/TdMap.h"
#include "Game/TowerDefense/TdMonster.h"
#include "Game/TowerDefense/TdRoom.h"
#include "Game/TowerDefense/TdRoomItem.h"
#include "Game/TowerDefense/TdRoomTile.h"
#include "Game/TowerDefense/TdTurret.h"
#include "Helper/TalentHelperTd.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/SoundManager.h"

namespace {
TdController* controller() { return TdController::instance().get(); }
// Works by enum order, so the ore types must stay together between OreCopper and OreDiamond.
bool isOre(TdRoomItemType t) { return t >= TdRoomItemType::OreCopper && t <= TdRoomItemType::OreDiamond; }
}  // namespace

void TdPlayer::onEnable() { EventManager::AddListener<int32_t>(this); }
void TdPlayer::onDisable() { EventManager::RemoveListener<int32_t>(this); }

void TdPlayer::setData(const CharacterInfoVc& record) {
    playerInfo_ = record;
    persistentBuff_ = TalentHelperTd::getTalentBuff();
    // Tested before the merge, so only the flag that comes from the talents adds the 0.1.
    if (persistentBuff_.hasTurretSpPerAttack) persistentBuff_.turretAtkSpeed += 0.1f;
    persistentBuff_.merge(record.buff);
    // Read after the merge, so talents and hero both count: a merged bonus of 2 gives 2 + 7 = 9
    // turrets. The buff is rebuilt from the talents on each call, so calling again does not pile
    // bonuses up.
    turretLimit_ = persistentBuff_.maxTurretCount + BASE_TURRET_LIMIT;
    repairStationLimit_ = persistentBuff_.maxRepairStationCount + BASE_REPAIR_STATION_LIMIT;
    onDataSet();
}

void TdPlayer::OnEvent(int32_t event) {
    if (event != GameEvent::BATTLE_STARTED) return;
    const TdMap* map = TdController::gameplayMap();
    TdRoom* r = map ? map->room.get() : nullptr;
    // A map without a room, or a room without a bed, leaves the player without income, since the
    // beat starts in reachBed.
    if (r && r->tileBed) reachBed(r->tileBed.get());
}

void TdPlayer::reachBed(TdRoomTile* bed) {
    // Ends an earlier heartbeat first; otherwise reaching a bed a second time would leave two
    // beats running and pay double income.
    stopAllRoutines();
    tileBed_ = bed;
    room_ = bed ? bed->room.get() : nullptr;
    // The room is told after both references are set, so it can already read this player's bed and
    // room.
    if (TdRoom* r = room_.get()) r->onPlayerReachBed(this, bed);
    startRoutine(heartBeat(engine::Ref<TdPlayer>(this)));
}

engine::Routine TdPlayer::heartBeat(engine::Ref<TdPlayer> self) {
    auto second = engine::seconds(1.f);
    while (self) {
        // The wait comes first, so the first income arrives one second after the bed is reached.
        // The player may be destroyed during the wait, hence the second check of self.
        co_await second;
        if (!self) co_return;
        self->collectIncome();
    }
}

void TdPlayer::collectIncome() {
    const TdController* c = controller();
    // A beat that falls in a pause is dropped, not saved up: neither the door's regeneration nor
    // the income is made up later.
    if (c && c->isPausing()) return;
    if (TdRoom* r = room_.get()) r->regenerateDoor();
    // Walks a copy of the list, so a tile added or removed by a call made in the loop cannot
    // invalidate the iteration.
    for (const engine::Ref<TdRoomTile>& tileRef : std::vector<engine::Ref<TdRoomTile>>(listTile)) {
        TdRoomTile* tile = tileRef.get();
        if (!tile) continue;
        const TdRoomItem* building = tile->item.get();
        // A disabled building pays nothing for this beat but stays in the books.
        if (!building || building->isDisabling) continue;
        const int64_t value = building->itemAsset ? building->itemAsset->effectValue : 0;
        if (isOre(tile->itemType)) {
            // The fraction is cut off: an ore value of 10 with a gain rate of 0.25 pays 12, not
            // 12.5.
            const auto amount = static_cast<int32_t>((persistentBuff_.oreGainRate + 1.f) * static_cast<float>(value));
            gold_ += amount;
            showFloatGold(amount, tile->transform()->position(), true);
        } else if (tile->itemType == TdRoomItemType::EnergyTower) {
            // The multiplier applies to the tower's value alone and the flat gain is added per
            // tower: value 8, multiplier 2 and gain 3 give 19.
            const int64_t amount = static_cast<int64_t>(energyRevMultiply_) * value + persistentBuff_.energyGain;
            energy_ += amount;
            showFloatEnergy(amount, tile->transform()->position());
        } else if (tile->itemType == TdRoomItemType::RepairStation) {
            if (TdRoom* r = room_.get()) r->onRepairStationTick();
        }
    }
    if (TdRoomTile* bed = tileBed_.get()) {
        const TdRoomItem* building = bed->item.get();
        // A bed without a building or asset counts as value 0, so the flat gold gain is still
        // paid.
        const int64_t value = building && building->itemAsset ? building->itemAsset->effectValue : 0;
        const int64_t amount = static_cast<int64_t>(goldRevMultiply_) * value + persistentBuff_.goldGain;
        gold_ += amount;
        showFloatGold(amount, bed->transform()->position(), false);
    }
    // One notice after all the sums, so listeners see the finished totals instead of an update per
    // tile.
    onResourceUpdated();
}

TdPlayer* TdPlayer::updateGold(int64_t amount) {
    // Adds directly with no check of the balance, so a caller that spends must first make sure the
    // amount is held.
    gold_ += amount;
    return this;
}

TdPlayer* TdPlayer::updateEnergy(int32_t amount) {
    energy_ += amount;
    return this;
}

TdPlayer* TdPlayer::updateGoldEnergy(int64_t goldAmount, int32_t energyAmount) {
    gold_ += goldAmount;
    energy_ += energyAmount;
    return this;
}

// ---- building books ---------------------------------------------------------------------------------

void TdPlayer::onTileBuilt(TdRoomTile* tile) {
    // Without a room nothing is recorded, so a tile must be reported after reachBed has set one.
    if (!room_ || !tile) return;
    listTile.emplace_back(tile);
    switch (tile->itemType) {
        // A turret returns before the room's updateBuff; the other types, ores included, go on to
        // it.
        case TdRoomItemType::Turret: ++turretCount_; return;
        case TdRoomItemType::EnergyTower: ++energyTowerCount_; break;
        case TdRoomItemType::RepairStation: ++repairStationCount_; break;
        case TdRoomItemType::Refrig: ++refrigCount_; break;
        case TdRoomItemType::Compass: hasCompass_ = true; break;
        case TdRoomItemType::Atm: hasAtm_ = true; break;
        case TdRoomItemType::HolyWater: hasHolyWater_ = true; break;
        case TdRoomItemType::EBooster: hasEbooster_ = true; break;
        default:
            if (isOre(tile->itemType)) ++oreCount_;
            break;
    }
    if (TdRoom* r = room_.get()) r->updateBuff();
}

void TdPlayer::onTileCleared(TdRoomTile* tile) {
    if (!tile) return;
    // Empty references are swept out together with the cleared tile, so the list does not collect
    // dead entries.
    std::erase_if(listTile, [tile](const engine::Ref<TdRoomTile>& t) { return !t || t.get() == tile; });
    // The cleared tile still names its type while this runs, so flags look at the other tiles.
    const auto stillHas = [&](TdRoomItemType type) { return hasItemType(type); };
    // Counters simply step down, so this must be called once for a tile that onTileBuilt counted,
    // and before its type is reset.
    switch (tile->itemType) {
        case TdRoomItemType::Turret: --turretCount_; return;
        case TdRoomItemType::EnergyTower: --energyTowerCount_; break;
        case TdRoomItemType::RepairStation: --repairStationCount_; break;
        case TdRoomItemType::Refrig: --refrigCount_; break;
        // A flag cannot be cleared outright, because a second building of the same type may
        // remain. The tile has already left the list, so the search sees only the others.
        case TdRoomItemType::Compass: hasCompass_ = stillHas(TdRoomItemType::Compass); break;
        case TdRoomItemType::Atm: hasAtm_ = stillHas(TdRoomItemType::Atm); break;
        case TdRoomItemType::HolyWater: hasHolyWater_ = stillHas(TdRoomItemType::HolyWater); break;
        case TdRoomItemType::EBooster: hasEbooster_ = stillHas(TdRoomItemType::EBooster); break;
        default:
            if (isOre(tile->itemType)) --oreCount_;
            break;
    }
    if (TdRoom* r = room_.get()) r->updateBuff();
}

void TdPlayer::onTileUpgraded(TdRoomTile* tile) {
    // This is a high-water mark: clearing the best tower does not lower it, so whatever it
    // unlocked stays unlocked.
    if (tile && tile->itemType == TdRoomItemType::EnergyTower) maxEnergyTowerLevel_ = std::max(maxEnergyTowerLevel_, tile->level);
}

bool TdPlayer::hasItemType(TdRoomItemType type) const {
    return std::any_of(listTile.begin(), listTile.end(),
                       [type](const engine::Ref<TdRoomTile>& t) { return t && t->itemType == type; });
}

bool TdPlayer::isReachedItemLimit(TdRoomItemType type) const {
    // Only repair stations and turrets are capped. With a limit of 7, the sixth turret leaves room
    // for one more and the seventh reports the limit reached.
    if (type == TdRoomItemType::RepairStation) return repairStationCount_ >= repairStationLimit_;
    if (type == TdRoomItemType::Turret) return turretCount_ >= turretLimit_;
    return false;
}

bool TdPlayer::isPassedPrecondition(TdRoomItemType type, int32_t requiredLevel) const {
    switch (type) {
        // Without a bed this fails even for a required level of 0; the door case below works the
        // same way.
        case TdRoomItemType::Bed: return tileBed_ && tileBed_->level >= requiredLevel;
        case TdRoomItemType::Door: {
            const TdRoom* r = room_.get();
            return r && r->tileDoor && r->tileDoor->level >= requiredLevel;
        }
        case TdRoomItemType::EnergyTower: return maxEnergyTowerLevel_ >= requiredLevel;
        // Types with no level rule pass, whatever level is asked.
        default: return true;
    }
}

// ---- props ------------------------------------------------------------------------------------------

float& TdPlayer::cooldownOf(Prop prop) {
    // Returns a reference so that one cooldown routine can both read and write the timer of
    // whichever prop it serves.
    switch (prop) {
        case Prop::Repair: return propRepairCooldownTime_;
        case Prop::Shield: return propShieldCooldownTime_;
        default: return propStunCooldownTime_;
    }
}

// Each prop needs an unbroken room and a timer at or below zero; the last step of a cooldown may
// take it slightly under.
bool TdPlayer::canUsePropRepair() const { return room_ && !room_->isBroken() && propRepairCooldownTime_ <= 0; }
bool TdPlayer::canUsePropShield() const { return room_ && !room_->isBroken() && propShieldCooldownTime_ <= 0; }
bool TdPlayer::canUsePropStun() const { return room_ && !room_->isBroken() && propStunCooldownTime_ <= 0; }

void TdPlayer::usePropRepair() {
    TdController* c = controller();
    if (!canUsePropRepair() || !c) return;
    // The cooldown belongs to the controller, so stopAllRoutines on the player, as in reachBed,
    // does not cut it short and leave the prop locked.
    c->startRoutine(cooldown(engine::Ref<TdPlayer>(this), Prop::Repair, PROP_REPAIR_COOLDOWN));
    room_->onPropRepair();
}

void TdPlayer::usePropShield() {
    TdController* c = controller();
    if (!canUsePropShield() || !c) return;
    c->startRoutine(cooldown(engine::Ref<TdPlayer>(this), Prop::Shield, PROP_SHIELD_COOLDOWN));
    room_->makeDoorInvincible(SHIELD_SECONDS);
}

void TdPlayer::usePropStun() {
    TdController* c = controller();
    if (!canUsePropStun() || !c) return;
    c->startRoutine(cooldown(engine::Ref<TdPlayer>(this), Prop::Stun, PROP_STUN_COOLDOWN));
    // Stuns from a copy, so a change to the alive list during a stun cannot upset the loop.
    for (const engine::Ref<TdMonster>& m : std::vector<engine::Ref<TdMonster>>(c->listMonsterAlive))
        if (m) m->causeStun(STUN_SECONDS);
}

engine::Routine TdPlayer::cooldown(engine::Ref<TdPlayer> self, Prop prop, float full) {
    self->cooldownOf(prop) = full;
    // The repair sound is played and tracked for the main player alone; others go through the same
    // cooldown silently.
    const bool repairSound = prop == Prop::Repair && self->isMain();
    if (repairSound)
        if (SoundManager* sound = SoundManager::instance().get()) self->propRepairSound_ = sound->playClipStoppable(sound->propRepair);
    while (self && self->cooldownOf(prop) > 0) {
        TdController* c = controller();
        if (!c) co_return;
        // Holding here during a pause keeps paused time out of the cooldown. The player may be
        // gone afterwards, so self is checked before the timer is touched.
        co_await c->waitWhilePausing();
        if (!self) co_return;
        self->cooldownOf(prop) -= engine::Time::deltaTime();
        // Compares the time used up, not the time left: with a full cooldown of 30 the sound stops
        // once 20 or less remains. Clearing the reference keeps it from being stopped again on
        // later frames.
        if (repairSound && full - self->cooldownOf(prop) >= PROP_REPAIR_SOUND_SECONDS)
            if (engine::AudioSource* source = self->propRepairSound_.get()) {
                source->stop();
                self->propRepairSound_ = nullptr;
            }
    }
}

// ---- turret bonus, multipliers ------------------------------------------------------------------------

void TdPlayer::updateBuffPercentTurret(int32_t damage, float attackSpeed, float range, float duration) {
    startRoutine(coroutineUpdateTurretBuff(engine::Ref<TdPlayer>(this), damage, attackSpeed, range, duration));
}

// Changes the shared bonus without telling the turrets; call onTurretBuffChanged afterwards, as
// the timed version does.
void TdPlayer::updateBuffPercentTurret(int32_t damage, float attackSpeed, float range) {
    itemBuffPercentTurret.damage += damage;
    itemBuffPercentTurret.attackSpeed += attackSpeed;
    itemBuffPercentTurret.range += range;
}

engine::Routine TdPlayer::coroutineUpdateTurretBuff(engine::Ref<TdPlayer> self, int32_t damage, float attackSpeed,
                                                    float range, float duration) {
    self->updateBuffPercentTurret(damage, attackSpeed, range);
    self->onTurretBuffChanged();
    TdController* c = controller();
    // Waits through the controller; if there is none, the bonus is taken back at once.
    if (c) co_await c->wait(duration);
    if (!self) co_return;
    // Subtracts its own share instead of resetting, so overlapping bonuses stack: damage 20 and 10
    // together give 30, and when the 10 ends 20 remains.
    self->updateBuffPercentTurret(-damage, -attackSpeed, -range);
    self->onTurretBuffChanged();
}

void TdPlayer::onTurretBuffChanged() {
    for (const engine::Ref<TdRoomTile>& tile : listTile)
        if (tile && tile->itemType == TdRoomItemType::Turret)
            if (auto* turret = dynamic_cast<TdTurret*>(tile->item.get())) turret->onStatBuffChanged();
}

// Hands the routine back without starting it, so the caller has to run it for the multiplier to
// change.
engine::Routine TdPlayer::setGoldRevMultiply(int32_t multiply, float duration) {
    return revMultiply(engine::Ref<TdPlayer>(this), true, multiply, duration);
}

engine::Routine TdPlayer::setEnergyRevMultiply(int32_t multiply, float duration) {
    return revMultiply(engine::Ref<TdPlayer>(this), false, multiply, duration);
}

engine::Routine TdPlayer::revMultiply(engine::Ref<TdPlayer> self, bool gold, int32_t multiply, float duration) {
    // Assigns instead of multiplying, so two overlapping multipliers do not compound.
    auto set = [&self, gold](int32_t value) { (gold ? self->goldRevMultiply_ : self->energyRevMultiply_) = value; };
    set(multiply);
    while (self && duration > 0) {
        TdController* c = controller();
        if (!c) co_return;
        co_await c->waitWhilePausing();
        if (!self) co_return;
        // Only unpaused frames use up the duration, and the multiplier is written again on each,
        // which restores it if another routine has just set it back to 1.
        duration -= engine::Time::deltaTime();
        set(multiply);
    }
    if (self) set(1);
}

// ---- floating amounts -----------------------------------------------------------------------------------

void TdPlayer::showFloatGold(int64_t amount, engine::Vector3 position, bool onlyForMain) {
    // Ore income passes true and bed income false, so other players' bed gold floats too while
    // their ore gold stays hidden.
    if (onlyForMain && !isMain()) return;
    TdController* c = controller();
    ObjectPooler* pool = c ? c->floatGoldPooler.get() : nullptr;
    if (auto* text = pool ? pool->pullCastedObjectNSetPosition<TdFloatText>(position, true) : nullptr) text->show(amount);
}

void TdPlayer::showFloatEnergy(int64_t amount, engine::Vector3 position) {
    if (!isMain()) return;
    TdController* c = controller();
    ObjectPooler* pool = c ? c->floatEnergyPooler.get() : nullptr;
    if (auto* text = pool ? pool->pullCastedObjectNSetPosition<TdFloatText>(position, true) : nullptr) text->show(amount);
}

// ---- death ----------------------------------------------------------------------------------------------

void TdPlayer::die() {
    if (SoundManager* sound = SoundManager::instance().get()) sound->playClip(dieSound, 1.f);
    // The controller and the room are told while the player still has its room, tiles and counts;
    // destruction comes last.
    if (TdController* c = controller()) c->onPlayerDie(this);
    if (TdRoom* r = room_.get()) r->onPlayerDie(this);
    // The cooldown that would stop this sound ends early once the player is gone, so the sound has
    // to be stopped here.
    if (engine::AudioSource* source = propRepairSound_.get()) source->stop();
    stopAllRoutines();
    engine::destroy(gameObject());
}
