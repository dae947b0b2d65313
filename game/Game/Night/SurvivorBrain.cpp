/*
 * Plays a computer-run survivor through the night: it walks to a free bed, then spends gold and
 * energy on its room. The walk goes from findRoomDelayed through findRoom to moveToBed, which
 * looks for another bed when its own is taken. onReachedBed pays the start bonus and starts
 * thinkLoop, which each interval saves for the door, starts the bed-first plan or tries random
 * upgrades and purchases. These routines run on the Player and hold a Ref to the brain, which they
 * resolve again after a wait because the brain may be gone by then. The copied row in aiInfo sets
 * rates, caps and cooldowns, so setAiLevel has to come before onReachedBed.
 */
#include "Game/Night/SurvivorBrain.h"

#include <limits>
#include <vector>

#include "Game/Night/Player.h"
#include "Game/Night/ReaperMap.h"
#include "Game/Night/Room.h"
#include "Game/Night/RoomDoor.h"
#include "Records/RoomItemAsset.h"
#include "Game/Night/RoomTile.h"
#include "Records/StageAssetNight.h"
#include "Game/Night/VessimCitadelController.h"
#include "Game/Night/VessimMap.h"
#include "Helper/GameplayHelper.h"
#include "Kestrum/Utility/InitScript.h"
#include "Kestrum/Utility/TExtension.h"
#include "Game/Night/Windows/RoomItemPurchase.h"
#include "Popup/RoomItemPricing.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/path/DestinationSetter.h"
#include "engine/path/Walker.h"

namespace {

bool isReaperNight() { return RunEntry::nightPlayMode == PlayMode::Reaper; }

// Left squared, since the callers only compare distances and the order is the same without the
// root. Depth is ignored: from (0, 0) to (3, 4) gives 25.
float sqrDistance(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

Player* SurvivorBrain::player() const { return getComponent<Player>(); }

Room* SurvivorBrain::room() const {
    Player* p = player();
    return p ? p->room.get() : nullptr;
}

engine::Walker* SurvivorBrain::walker() const { return getComponent<engine::Walker>(); }

void SurvivorBrain::startOnPlayer(engine::Routine routine) {
    // The routine belongs to the player, so stopping the player's routines ends it. Without a
    // Player component it is dropped and nothing starts.
    if (Player* p = player()) p->startRoutine(std::move(routine));
}

bool SurvivorBrain::isRandomlyConfirmed() { return engine::Random::value() < 0.5f; }

// ---- the AI level -----------------------------------------------------------------------------

void SurvivorBrain::setAiLevel(int32_t level) {
    aiLevel = AiPlayHelper::clampLevel(level);
    // The row is fetched afresh on each call, so the Reaper factor below is applied once and does
    // not build up when the level is set again.
    aiInfo = AiPlayHelper::get(aiLevel);
    // A copy of the row: the shared table never changes.
    if (isReaperNight()) aiInfo.startBonusRate *= REAPER_START_BONUS_FACTOR;
}

int32_t SurvivorBrain::drawAiLevel() {
    // With a maximum of 5, a survival night draws 0 to 4 and a Reaper night 1 to 4. Other modes,
    // and a missing stage record or map, give level 0.
    VessimCitadelController* night = VessimCitadelController::instance();
    if (RunEntry::nightPlayMode == PlayMode::Suvival) {
        const int32_t maxAi = night && night->survivalAsset() ? night->survivalAsset()->maxAiLevel : 0;
        // Random::range excludes its upper end: 0 .. maxAi - 1.
        return maxAi > 0 ? AiPlayHelper::clampLevel(engine::Random::range(0, maxAi)) : 0;
    }
    if (isReaperNight()) {
        const auto* map = dynamic_cast<ReaperMap*>(VessimCitadelController::gameplayMap());
        const int32_t maxAi = map ? map->maxAiLevel : 0;
        // 1 .. maxAi - 1; with maxAi <= 1 that range is empty and the bot plays at level 0.
        return maxAi > 1 ? AiPlayHelper::clampLevel(engine::Random::range(1, maxAi)) : 0;
    }
    return 0;
}

void SurvivorBrain::createDestinationTarget() {
    // An object of its own, named after the survivor, stands for the place to walk to. The setter
    // is pointed at it once; moveToBed then only has to move the object.
    engine::GameObject* target = engine::GameObject::create(std::string(TARGET_PREFIX) + gameObject()->name());
    destinationTarget = engine::Ref<engine::GameObject>(target);
    if (!destinationSetter) destinationSetter = engine::Ref<engine::DestinationSetter>(getComponent<engine::DestinationSetter>());
    if (destinationSetter) destinationSetter->setTarget(target->transform());
}

// ---- walking to a bed -------------------------------------------------------------------------

void SurvivorBrain::startFindRoomDelayed() { startOnPlayer(findRoomDelayed(engine::Ref<SurvivorBrain>(this))); }

engine::Routine SurvivorBrain::findRoomDelayed(engine::Ref<SurvivorBrain> self) {
    // The random delay keeps survivors from setting off in the same instant; Reaper nights use a
    // shorter span.
    const float delay = isReaperNight() ? engine::Random::range(0.5f, 2.f) : engine::Random::range(1.f, 4.f);
    co_await engine::seconds(delay);
    SurvivorBrain* brain = self.get();
    if (!brain) co_return;
    if (Player* p = brain->player()) {
        p->startFacing();
        p->showMovementAnimation();
    }
    // The first choice is a random bed. The nearest one is asked for only after a chosen bed turns
    // out to be taken.
    brain->findRoom(false);
}

void SurvivorBrain::findRoom(bool nearest) {
    Player* p = player();
    VessimMap* map = VessimCitadelController::gameplayMap();
    if (!p || !map) return;
    std::vector<RoomTile*> free;
    for (const engine::Ref<Room>& r : map->listRoom) {
        if (!r) continue;
        // Free means that nobody holds the bed at this moment. Choosing one does not reserve it,
        // so two survivors may head for the same bed and moveToBed has to keep checking.
        for (const engine::Ref<RoomTile>& tile : r->listTileBed)
            if (tile && !tile->player) free.push_back(tile.get());
    }
    if (free.empty()) return;
    RoomTile* chosen = nullptr;
    if (!nearest) {
        // The upper end is excluded, so with three free beds the index is 0, 1 or 2. The early
        // return above rules out an empty range.
        chosen = free[static_cast<size_t>(engine::Random::range(0, static_cast<int>(free.size())))];
    } else {
        const engine::Vector3 at = p->transform()->position();
        float best = std::numeric_limits<float>::max();
        for (RoomTile* tile : free) {
            const float d = sqrDistance(tile->transform()->position(), at);
            // The strict comparison keeps the first of two equally near beds.
            if (d < best) {
                best = d;
                chosen = tile;
            }
        }
    }
    startOnPlayer(moveToBed(engine::Ref<SurvivorBrain>(this), engine::Ref<RoomTile>(chosen)));
}

engine::Routine SurvivorBrain::moveToBed(engine::Ref<SurvivorBrain> self, engine::Ref<RoomTile> bedTile) {
    if (!self || !bedTile) co_return;
    // The target is moved before the path is searched, so that the search heads for this bed and
    // not for the previous one.
    if (engine::GameObject* target = self->destinationTarget.get()) target->transform()->setPosition(bedTile->transform()->position());
    if (engine::Walker* w = self->walker()) {
        w->setSpeed(WALK_SPEED);
        // With a setter the walker takes its destination from the target object; without one it is
        // given the bed's position directly.
        if (self->destinationSetter) {
            w->searchPath();
        } else {
            const engine::Vector3 p = bedTile->transform()->position();
            w->setDestination({p.x, p.y});
            w->searchPath();
        }
    }
    engine::WaitForSeconds check(BED_CHECK_SECONDS);
    // There is no arrival case here: the loop ends when the bed is taken or gone, when the brain
    // is gone, or when the player's routines are stopped. The test does not ask who holds the bed,
    // so the routine must be stopped once this survivor lies down.
    while (self && bedTile) {
        co_await check;
        SurvivorBrain* brain = self.get();
        RoomTile* tile = bedTile.get();
        if (!brain) co_return;
        if (!tile || tile->player) {
            // Starts a new moveToBed for the nearest free bed, which is why this routine must end
            // right after it.
            brain->findRoom(true);
            co_return;
        }
    }
}

void SurvivorBrain::stopWalking() {
    if (engine::Walker* w = walker()) {
        // Nothing in this class turns the walker or the setter on again, so this ends the walking
        // for good as far as the brain is concerned.
        w->setCanMove(false);
        w->setEnabled(false);
    }
    if (destinationSetter) destinationSetter->setEnabled(false);
}

// ---- on the bed -------------------------------------------------------------------------------

void SurvivorBrain::onReachedBed() {
    Player* p = player();
    if (!p) return;
    // Paid before the loop starts, so the first round of thinking already has the bonus to spend.
    giveStartBonus();
    startOnPlayer(thinkLoop(engine::Ref<SurvivorBrain>(this)));
    if (p->persistentBuff.buildingAtStart) {
        const float delay = engine::Random::range(0.5f, 1.5f);
        engine::Ref<SurvivorBrain> self(this);
        // The delayed call runs on another object and may outlive the survivor, so it holds a Ref
        // and does nothing once the brain is gone.
        auto build = [self] {
            if (SurvivorBrain* brain = self.get()) brain->buildRandomTalentItem();
        };
        // On the persistent start-up object, so that the survivor's own stops do not cancel it.
        if (InitScript* root = InitScript::instance().get()) {
            TExtension::invokeDelayed(root, delay, build);
        } else if (VessimCitadelController* night = VessimCitadelController::instance()) {
            TExtension::invokeDelayed(night, delay, build);
        }
    }
}

void SurvivorBrain::giveStartBonus() {
    Player* p = player();
    if (!p) return;
    // One draw decides between gold and energy, so a survivor gets one of them and not both. The
    // casts drop the fraction: a rate of 1.5 on a base of 25 would pay 37.
    if (engine::Random::value() < START_GOLD_CHANCE) {
        p->updateGold(static_cast<int64_t>(aiInfo.startBonusRate * START_GOLD));
    } else {
        p->updateEnergy(static_cast<int32_t>(aiInfo.startBonusRate * START_ENERGY));
    }
}

void SurvivorBrain::buildRandomTalentItem() {
    Player* p = player();
    Room* r = room();
    if (!p || !r || r->isBroken()) return;
    const std::vector<RoomItemType> offer = GameplayHelper::getListTypeForTalentRandomItem();
    if (offer.empty()) return;
    const RoomItemType type = offer[static_cast<size_t>(engine::Random::range(0, static_cast<int>(offer.size())))];
    // Placed straight through initItem at level 0: no price is paid, and the turret build cooldown
    // is neither checked nor started. A room without an empty tile gets nothing.
    if (RoomTile* tile = r->getRandomEmptyTile()) tile->initItem(p, type, 0);
}

engine::Routine SurvivorBrain::thinkLoop(engine::Ref<SurvivorBrain> self) {
    if (!self) co_return;
    // The interval is read once, so a later setAiLevel changes the rates and caps used below but
    // not the pace of a loop already running.
    engine::WaitForSeconds interval(self->aiInfo.thinkInterval);
    co_await interval;
    while (SurvivorBrain* brain = self.get()) {
        // Checked ahead of isThinking, so the door takes precedence over a running bed-first plan
        // as well; waitForBedReach skips its own turn under the same condition.
        if (brain->isDoorFirst()) {
            // Saves for the door until it is bought: nothing else is paid for meanwhile.
            Room* r = brain->room();
            brain->tryUpgrade(r ? r->tileDoor.get() : nullptr);
        } else if (!brain->isThinking) {
            // While a plan is running this branch is not reached, so one plan runs at a time and
            // random spending does not eat into its savings. A rate of 0.3 starts a plan in about
            // three of ten such rounds.
            if (engine::Random::value() < brain->aiInfo.advancedThinkingRate) {
                brain->startOnPlayer(advancedThinking(self));
            } else {
                brain->tryUpgradeItems();
                brain->tryBuyItems();
            }
        }
        // Props are considered in each round, whichever branch ran. The brain is resolved again
        // because those steps may have ended it.
        if (SurvivorBrain* b = self.get()) b->tryUseProps();
        co_await interval;
    }
}

void SurvivorBrain::tryUpgradeItems() {
    Player* p = player();
    if (!p) return;
    // Bed, door and the other tiles each get their own coin toss, and one round can upgrade
    // several of them. The order matters when money is short: what comes first is paid first.
    if (isRandomlyConfirmed()) tryUpgrade(p->tileBed.get());
    if (isRandomlyConfirmed()) {
        Room* r = room();
        tryUpgrade(r ? r->tileDoor.get() : nullptr);
    }
    // A copy: an upgrade replaces the tile's item, never the list, but stay safe.
    const std::vector<engine::Ref<RoomTile>> tiles = p->listTile;
    for (const engine::Ref<RoomTile>& tile : tiles)
        if (isRandomlyConfirmed()) tryUpgrade(tile.get());
}

// The checks run before any money moves, and true means that the upgrade was both paid for and
// carried out. Callers that only try their luck ignore the result.
bool SurvivorBrain::tryUpgrade(RoomTile* tile) {
    Player* p = player();
    if (!p || !tile || tile->isEmpty() || !VessimCitadelController::isItemUpgradable(tile->itemType)) return false;
    const RoomItemAssetPtr next = tile->nextItemAsset;
    if (!next) return false;
    // The upgrade row's price: the user's survivor gets its gem discount, a bot has none.
    const RoomItemPrice price = RoomItemPurchase::computePrices(p, tile->itemType, *next, true);
    if (!RoomItemPurchase::canAfford(*p, RoomItemPurchase::choosePriceButton(price), price)) return false;
    if (!p->isPassedPrecondition(next->preconditionType, next->preconditionLevel)) return false;
    // The cap is the highest level to be reached: with a cap of 3 a tower at level 2 may still go
    // to 3, and one at 3 stays there.
    if (tile->itemType == RoomItemType::EnergyTower && tile->level >= aiInfo.energyTowerLevelCap) return false;
    if (!isUpgradeCooldownOver(tile->itemType)) return false;
    // A broken room refuses the upgrade: look before paying.
    if (!RoomItemPurchase::canUpgrade(tile)) return false;
    const RoomItemType type = tile->itemType;
    // Paid as the upgrade row pays; refused after all, the money goes back.
    if (!RoomItemPurchase::purchaseUpgrade(*p, *tile)) return false;
    // Set only after a successful purchase, so a refused attempt does not start the cooldown.
    if (type == RoomItemType::Turret) lastTurretUpgradeTime = engine::Time::time();
    return true;
}

void SurvivorBrain::tryBuyItems() {
    Player* p = player();
    Room* r = room();
    if (!p || !r) return;
    // Follows the order of the enum from None to Torch, so earlier kinds get the first claim on
    // money and tiles; the coin toss below varies which kinds are tried. A kind placed after Torch
    // in the enum would not be bought here.
    for (int32_t t = static_cast<int32_t>(RoomItemType::None); t <= static_cast<int32_t>(RoomItemType::Torch); ++t) {
        // Asked again for each kind, because a purchase earlier in this same loop may have used
        // the last empty tile.
        if (r->emptyTileCount <= 0) return;
        const auto type = static_cast<RoomItemType>(t);
        if (type == RoomItemType::None || type == RoomItemType::Bed || type == RoomItemType::Door) continue;
        if (!isRandomlyConfirmed()) continue;
        const RoomItemAssetPtr asset = VessimCitadelController::getItemAsset(type, 0);
        if (!asset) continue;
        if (!isUnderAiLimit(type) || !isBuildCooldownOver(type)) continue;
        const RoomItemPrice price = RoomItemPurchase::computePrices(p, type, *asset, false);
        if (!RoomItemPurchase::canAfford(*p, RoomItemPurchase::choosePriceButton(price), price) || p->isReachedItemLimit(type))
            continue;
        // The user's survivor buys only what its build window would sell it: the record's
        // precondition holds too.
        if (p->isMain() && !p->isPassedPrecondition(asset->preconditionType, asset->preconditionLevel)) continue;
        // The tile is picked after the other checks have passed, and null here means that no
        // suitable tile is left.
        RoomTile* tile = pickTileFor(type);
        if (!tile) continue;
        // Paid as the build row pays, and only for what is then placed.
        if (RoomItemPurchase::purchaseBuild(*p, *tile, type, *asset) && type == RoomItemType::Turret)
            lastTurretBuildTime = engine::Time::time();
    }
}

bool SurvivorBrain::isUnderAiLimit(RoomItemType type) const {
    const Player* p = player();
    if (!p) return false;
    // These are the bot's own limits, on top of the player's isReachedItemLimit in tryBuyItems.
    // With a tower cap of 2, a second tower is allowed and a third is not.
    switch (type) {
        case RoomItemType::EnergyTower: return p->energyTowerCount < aiInfo.energyTowerCap;
        // The stricter of the player's limit and the AI row's cap decides.
        case RoomItemType::RepairStation: return p->repairStationCount < std::min(p->repairStationLimit, aiInfo.repairStationCap);
        case RoomItemType::Compass:
        case RoomItemType::Atm:
        case RoomItemType::HolyWater:
        case RoomItemType::Siren:
        case RoomItemType::EBooster:
        case RoomItemType::Refrig:
        case RoomItemType::Crucifix:
        case RoomItemType::SealingPot:
        case RoomItemType::Trap:
        case RoomItemType::Torch: return !p->hasItemType(type);
        case RoomItemType::Mirror: return p->mirrorCount == 0;
        // The four ores are held against one shared count, so a copper mine leaves less room for a
        // gold one.
        case RoomItemType::OreCopper:
        case RoomItemType::OreSilver:
        case RoomItemType::OreGold:
        case RoomItemType::OreDiamond: return p->oreCount < aiInfo.oreCap;
        default: return true;
    }
}

bool SurvivorBrain::isBuildCooldownOver(RoomItemType type) const {
    // Zero stands for no turret built yet, so the first one is not held back. After a build at 40
    // seconds with a cooldown of 10, the next is allowed only once the time is past 50.
    if (type != RoomItemType::Turret || lastTurretBuildTime == 0.f) return true;
    return engine::Time::time() > lastTurretBuildTime + aiInfo.turretBuildCooldown;
}

bool SurvivorBrain::isUpgradeCooldownOver(RoomItemType type) const {
    // Upgrades have their own time stamp: building a turret does not delay upgrading one, nor the
    // other way round.
    if (type != RoomItemType::Turret) return true;
    return engine::Time::time() > lastTurretUpgradeTime + aiInfo.turretUpgradeCooldown;
}

RoomTile* SurvivorBrain::pickTileFor(RoomItemType type) const {
    Room* r = room();
    if (!r || r->isBroken()) return nullptr;
    // Only turrets care about their place: they take the empty tile nearest to the door. The other
    // kinds, and a room without a door tile, get a random one.
    if (type != RoomItemType::Turret) return r->getRandomEmptyTile();
    const RoomTile* door = r->tileDoor.get();
    if (!door) return r->getRandomEmptyTile();
    const engine::Vector3 doorAt = door->transform()->position();
    RoomTile* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const engine::Ref<RoomTile>& ref : r->listTile) {
        RoomTile* tile = ref.get();
        // Occupied tiles are skipped, so the result stays null when the room is full.
        if (!tile || !tile->isEmpty()) continue;
        const float d = sqrDistance(tile->transform()->position(), doorAt);
        if (d < bestDistance) {
            bestDistance = d;
            best = tile;
        }
    }
    return best;
}

bool SurvivorBrain::spawnItem(RoomItemType type, RoomTile* tile) {
    Player* p = player();
    if (!p || !tile || !RoomItemPurchase::buildItem(*tile, p, type)) return false;
    // Price, limit and cooldown are not looked at in this method, but a turret placed this way
    // still starts the build cooldown that tryBuyItems obeys.
    if (type == RoomItemType::Turret) lastTurretBuildTime = engine::Time::time();
    return true;
}

void SurvivorBrain::tryUseProps() {
    Player* p = player();
    Room* r = room();
    if (!p || !r) return;
    // A room without a door counts as undamaged, so neither prop is used for it.
    const float hpRate = r->door ? r->door->hpRate() : 1.f;
    // The shield is for a door under 20 percent. At 15 percent with both props ready, a won toss
    // uses the shield and ends the round; a lost one goes on to a second toss for the repair. At
    // 30 percent only the repair is possible.
    if (!r->isBroken() && p->propShieldCooldownTime <= 0.f && hpRate < 0.2f && !r->hasMainPlayer && !isReaperNight() &&
        isRandomlyConfirmed()) {
        p->usePropShield();
        return;
    }
    if (!r->isBroken() && p->propRepairCooldownTime <= 0.f && hpRate < 0.5f && !r->hasMainPlayer && isRandomlyConfirmed())
        p->usePropRepair();
}

bool SurvivorBrain::isLoneRoom() const {
    const Room* mine = room();
    const VessimMap* map = VessimCitadelController::gameplayMap();
    if (!mine || mine->isBroken() || !map) return false;
    for (const engine::Ref<Room>& ref : map->listRoom) {
        const Room* other = ref.get();
        // Another room counts as still in play only when it is unbroken and has someone in it, so
        // empty and broken rooms do not keep this one from being the lone room.
        if (other && other != mine && !other->isBroken() && !other->listPlayer.empty()) return false;
    }
    return true;
}

bool SurvivorBrain::isDoorFirst() const {
    const Player* p = player();
    const Room* r = room();
    const RoomTile* door = r ? r->tileDoor.get() : nullptr;
    if (!p || !door || door->isEmpty() || !isLoneRoom()) return false;
    const RoomItemAssetPtr next = door->nextItemAsset;
    // Whether the door is affordable is left out on purpose, since being short of money is what
    // the saving is for. Without a next record, or with its precondition unmet, it returns false,
    // so the bot does not save for a door it could not buy.
    return next && p->isPassedPrecondition(next->preconditionType, next->preconditionLevel);
}

// ---- the bed-first plan -----------------------------------------------------------------------

engine::Routine SurvivorBrain::advancedThinking(engine::Ref<SurvivorBrain> self) {
    if (!self) co_return;
    // Stays set through all the waits below, which keeps thinkLoop from starting a second plan or
    // spending at random meanwhile.
    self->isThinking = true;
    // A missing player or bed counts as level 0. That enters the first wait, which then returns at
    // once because it finds no bed.
    const auto bedLevel = [](const SurvivorBrain& b) {
        const Player* p = b.player();
        return p && p->tileBed ? p->tileBed->level : 0;
    };
    // Two goals in a row: from level 1 the bed is brought to 3, and then to 5 if the survivor has
    // an energy tower by that time. Without a tower the plan ends at 3, and a bed already at 5
    // ends it with no wait.
    if (bedLevel(*self) <= 2) co_await waitForBedReach(self, 3);
    if (SurvivorBrain* b = self.get(); b && bedLevel(*b) <= 4 && b->player() && b->player()->energyTowerCount > 0)
        co_await waitForBedReach(self, 5);
    if (SurvivorBrain* b = self.get()) b->isThinking = false;
}

engine::Routine SurvivorBrain::waitForBedReach(engine::Ref<SurvivorBrain> self, int32_t level) {
    if (!self) co_return;
    engine::WaitForSeconds interval(self->aiInfo.thinkInterval);
    while (SurvivorBrain* brain = self.get()) {
        Player* p = brain->player();
        RoomTile* bed = p ? p->tileBed.get() : nullptr;
        if (!bed || bed->level >= level) co_return;
        co_await interval;
        // Everything is looked up again after the wait: the brain, the player or the bed may have
        // gone while the routine was suspended.
        brain = self.get();
        if (!brain) co_return;
        p = brain->player();
        bed = p ? p->tileBed.get() : nullptr;
        if (!bed) co_return;
        // Leaves this turn to the door purchase in thinkLoop; the loop then waits another interval
        // and asks again.
        if (brain->isDoorFirst()) continue;
        brain->tryUpgrade(bed);
        // Read after the attempt: if the upgrade went through, this is already the record of the
        // level after it. When its precondition is unmet, its level is taken as the door level to
        // wait for, since retrying the bed would fail until then.
        const RoomItemAssetPtr next = bed->nextItemAsset;
        if (next && !p->isPassedPrecondition(next->preconditionType, next->preconditionLevel))
            co_await waitForDoorReach(self, next->preconditionLevel);
    }
}

engine::Routine SurvivorBrain::waitForDoorReach(engine::Ref<SurvivorBrain> self, int32_t level) {
    if (!self) co_return;
    engine::WaitForSeconds interval(self->aiInfo.thinkInterval);
    while (SurvivorBrain* brain = self.get()) {
        Room* r = brain->room();
        RoomTile* door = r ? r->tileDoor.get() : nullptr;
        // If the bed's next level asks for 4 and the door is at 2, one door upgrade is tried per
        // interval until the door is at 4. A lost door ends the wait as well, and control goes
        // back to waitForBedReach.
        if (!door || door->level >= level) co_return;
        co_await interval;
        if (SurvivorBrain* b = self.get()) {
            Room* room = b->room();
            // The door is fetched anew because the wait lies between the check above and this
            // attempt; tryUpgrade accepts null when it is gone.
            b->tryUpgrade(room ? room->tileDoor.get() : nullptr);
        }
    }
}
