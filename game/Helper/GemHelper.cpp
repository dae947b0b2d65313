/*
 * Keeps the player's gems as packed numbers: an inventory for each plan, slot lists for each plan
 * and gear, and lists of locked and new gems. Inventories, locks and the selected plan are held in
 * memory and written to Prefs when changed; slots are read from Prefs on each request, and new
 * marks are not stored. Inlaying moves a gem from the selected plan's inventory into a slot, and
 * combining takes a group out of the plans and gives each plan one gem of the next grade. The
 * power point reads the gem buffs, so rebuildGemBuff comes before updatePowerPoint.
 */
#include "Helper/GemHelper.h"

#include <algorithm>
#include <set>

#include "Helper/AchievementHelper.h"
#include "Helper/GameplayHelper.h"
#include "Helper/GearHelper.h"
#include "Helper/GemDatabase.h"
#include "Helper/InventoryConstants.h"
#include "Helper/LocalizationHelper.h"
#include "Helper/ProductPackageHelper.h"
#include "Helper/StaticReset.h"
#include "Kestrum/Utility/CollectionX.h"
#include "Kestrum/Utility/GameRandom.h"
#include "Kestrum/Utility/PlayerPrefsX.h"
#include "Kestrum/Utility/TUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace {

// The order counts: it sets the order of the groups in getUniqueEffectInlaidGems and which gear
// deleteGemOnCombined searches first.
constexpr GearType kPieces[] = {GearType::Hood,  GearType::Robe, GearType::Boot,
                                GearType::Staff, GearType::Ring, GearType::Necklace};

// Damaged stored lists are reported once per key and run, not at every read.
std::set<std::string>& reportedKeys() {
    static std::set<std::string> keys;
    return keys;
}

// Largest number first. Equal numbers are separate gems that happen to be alike, so duplicates
// stay.
void sortInventory(std::vector<int32_t>& list) { std::sort(list.begin(), list.end(), std::greater<>()); }

// Takes out a single occurrence, because a number listed twice stands for two gems and only one of
// them is leaving.
bool removeFirst(std::vector<int32_t>& list, int32_t value) {
    const auto it = std::find(list.begin(), list.end(), value);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

bool contains(const std::vector<int32_t>& list, int32_t value) { return std::find(list.begin(), list.end(), value) != list.end(); }

int32_t gradeOf(const GemId& g) { return static_cast<int32_t>(g.grade); }

// How far the group's grades lie above the record's lowest grade, summed.
int32_t gradeSum(const GemAsset& asset, const std::vector<GemId>& group) {
    // With a lowest grade of 1, a Rare (3) and an Epic (4) gem give 2 + 3 = 5. A gem at the lowest
    // grade adds 0.
    int64_t a = 0;
    for (const GemId& g : group) a += gradeOf(g) - asset.gradeRange.min;
    return static_cast<int32_t>(std::clamp<int64_t>(a, INT32_MIN, INT32_MAX));
}

// For the same Rare and Epic pair and a lowest grade of 1 this gives 4 - 1 = 3, where gradeSum
// gives 5.
int32_t bestGradeAboveLowest(const GemAsset& asset, const std::vector<GemId>& group) {
    int32_t best = INT32_MIN;
    for (const GemId& g : group) best = std::max(best, gradeOf(g));
    return group.empty() ? 0 : best - asset.gradeRange.min;
}

std::string fillDescription(std::string_view term, const std::vector<float>& values) {
    const std::string format = LocalizationHelper::getLocalizedText(term);
    if (values.size() >= 2) return TUtils::FormatString(format, values[0], values[1]);
    if (values.size() == 1) return TUtils::FormatString(format, values[0]);
    return format;
}

}  // namespace

// ---- loading and plans ---------------------------------------------------------------------------

bool GemHelper::isPlan(int32_t index) { return index >= 0 && index < FORMATION_COUNT; }

std::string GemHelper::inventoryKey(int32_t inventoryIndex) {
    return std::string(InventoryText::KEY_GEM_INVENTORY_PREFIX) + std::to_string(inventoryIndex);
}

// Gear name first, then the plan number. Stored inlays are found only through this exact text, so
// a change to the order or to an enum name would orphan them.
std::string GemHelper::inlayKey(int32_t formationIndex, GearType gear) {
    return std::string(InventoryText::KEY_GEM_INLAY_PREFIX) + enumName(gear) + std::string(InventoryText::KEY_PART_SEPARATOR) +
           std::to_string(formationIndex);
}

// Reads a stored list and filters out values that are no gems. With `slots`, position has meaning,
// so a bad value becomes 0 (an empty slot) and the list keeps its length; without it the value is
// erased. A bad middle entry of three leaves three slots in a gear, but two gems in an inventory.
// The stored list itself is not rewritten here.
std::vector<int32_t> GemHelper::loadGemList(const std::string& key, bool slots) {
    std::vector<int32_t> list = PlayerPrefsX::GetIntArray(key);
    bool damaged = false;
    for (auto it = list.begin(); it != list.end();) {
        const bool empty = *it == 0;
        if (isValidGemNumber(*it) || (slots && empty)) {
            ++it;
            continue;
        }
        damaged = true;
        if (slots) {
            *it = 0;
            ++it;
        } else {
            it = list.erase(it);
        }
    }
    if (damaged && reportedKeys().insert(key).second)
        engine::Log::notice("stored gems under " + key + " hold values that are no gems; they are left out");
    return list;
}

// Clears the memory side only; what is stored in Prefs stays and init reads it again.
void GemHelper::reset() {
    loaded_ = false;
    for (auto& list : listInventoryGems_) list.clear();
    currentFormationIndex_ = 0;
    listLockedGem_.clear();
    listNewGem_.clear();
    reportedKeys().clear();
}

void GemHelper::init() {
    whenRestarted<GemHelper>(&reset);
    loaded_ = true;
    for (int32_t i = 0; i < FORMATION_COUNT; ++i) {
        auto& list = listInventoryGems_[static_cast<size_t>(i)];
        list = loadGemList(inventoryKey(i), false);
        sortInventory(list);
    }
    currentFormationIndex_ = engine::Prefs::getInt(std::string(InventoryText::KEY_GEM_FORMATION), 0);
    if (!isPlan(currentFormationIndex_)) {
        engine::Log::notice("stored gem plan " + std::to_string(currentFormationIndex_) + " does not exist; plan 0 is selected");
        // The index is used directly on listInventoryGems_, so it has to name an existing plan.
        // The correction is made in memory and not written back.
        currentFormationIndex_ = 0;
    }
    listLockedGem_.clear();
    // Duplicates are dropped because removeFromListLockedGem takes out one entry only; a second
    // one would keep the gem locked after it was unlocked.
    for (int32_t gem : loadGemList(std::string(InventoryText::KEY_GEM_LOCKED), false))
        if (!contains(listLockedGem_, gem)) listLockedGem_.push_back(gem);
    listNewGem_.clear();
}

void GemHelper::setFormationIndex(int32_t index) {
    loaded();
    if (!isPlan(index)) {
        engine::Log::error("setFormationIndex: there is no gem plan " + std::to_string(index));
        return;
    }
    whenRestarted<GemHelper>(&reset);
    currentFormationIndex_ = index;
    engine::Prefs::setInt(std::string(InventoryText::KEY_GEM_FORMATION), index);
    engine::Prefs::save();
    // The selected plan decides which inlays count, so the buffs are rebuilt after the index has
    // changed, and the power point after the buffs.
    GameplayHelper::rebuildGemBuff();
    GearHelper::updatePowerPoint();
}

// ---- inventories ---------------------------------------------------------------------------------

void GemHelper::insertGem(int32_t inventoryIndex, int32_t gemId, bool markNew) {
    loaded();
    // The index is not checked here, so callers must have made sure that the plan exists.
    auto& list = listInventoryGems_[static_cast<size_t>(inventoryIndex)];
    // Must run before the push_back below, or the gem would find itself in the list and never be
    // marked. A gem whose twin is already in this inventory is not marked.
    if (markNew && !contains(list, gemId)) addToListNewGem(gemId);
    list.push_back(gemId);
    sortInventory(list);
    // Hands the list to the preferences without calling save; the callers decide when to do that,
    // so several changes can share one save.
    PlayerPrefsX::SetIntArray(inventoryKey(inventoryIndex), list);
}

void GemHelper::addGemToInventory(int32_t inventoryIndex, int32_t gemId, bool isNewGem, bool alsoSave) {
    loaded();
    if (!isPlan(inventoryIndex) || !isValidGemNumber(gemId)) {
        engine::Log::error("addGemToInventory: gem " + std::to_string(gemId) + " into plan " + std::to_string(inventoryIndex) +
                           " is refused");
        return;
    }
    whenRestarted<GemHelper>(&reset);
    insertGem(inventoryIndex, gemId, isNewGem);
    if (isNewGem) AchievementHelper::setAchivementCollectGem(rawDataToGemId(gemId).grade, 1, alsoSave);
    if (alsoSave) engine::Prefs::save();
}

void GemHelper::addGemToAllInventories(int32_t gemId, bool isNewGem, bool alsoSave) {
    loaded();
    if (!isValidGemNumber(gemId)) {
        engine::Log::error("addGemToAllInventories: " + std::to_string(gemId) + " is no gem");
        return;
    }
    whenRestarted<GemHelper>(&reset);
    // Each plan lists the gem on its own, which lets it sit in a slot in one plan and in the
    // inventory of another.
    for (int32_t plan = 0; plan < FORMATION_COUNT; ++plan) insertGem(plan, gemId, isNewGem);
    // One gem gained, however many plans list it.
    if (isNewGem) AchievementHelper::setAchivementCollectGem(rawDataToGemId(gemId).grade, 1, alsoSave);
    if (alsoSave) engine::Prefs::save();
}

// Neither marks the gem new nor counts or saves it: replaceInlaidGemInGear uses this to put back a
// gem the player already had, and saves afterwards.
void GemHelper::addGemToCurrentInventory(int32_t gemId) { loaded(); addGemToInventory(currentFormationIndex_, gemId, false, false); }

bool GemHelper::removeGemFromInventory(int32_t inventoryIndex, int32_t gemId, bool alsoSave) {
    loaded();
    if (!isPlan(inventoryIndex)) return false;
    auto& list = listInventoryGems_[static_cast<size_t>(inventoryIndex)];
    // False tells the caller that this inventory does not hold the gem; deleteGemOnCombined then
    // goes on to search the plan's slots.
    if (!removeFirst(list, gemId)) return false;
    saveInventory(inventoryIndex, list, alsoSave);
    return true;
}

bool GemHelper::removeGemFromCurrentInventory(int32_t gemId) { loaded(); return removeGemFromInventory(currentFormationIndex_, gemId, false); }

// Replaces the whole inventory with the list as given. It is neither sorted nor checked for bad
// numbers here; the order is restored at the next insertGem or init.
void GemHelper::saveInventory(int32_t inventoryIndex, const std::vector<int32_t>& list, bool alsoSave) {
    loaded();
    if (!isPlan(inventoryIndex)) return;
    whenRestarted<GemHelper>(&reset);
    const std::vector<int32_t> copy = list;  // `list` may be the inventory itself
    listInventoryGems_[static_cast<size_t>(inventoryIndex)] = copy;
    PlayerPrefsX::SetIntArray(inventoryKey(inventoryIndex), copy);
    if (alsoSave) engine::Prefs::save();
}

// ---- inlays --------------------------------------------------------------------------------------

std::vector<int32_t> GemHelper::getInlaidGemInGear(int32_t formationIndex, GearType gear) {
    loaded();
    if (!isPlan(formationIndex)) return {};
    // The result may hold fewer than SLOT_COUNT entries, and 0 marks an empty slot, so callers
    // have to deal with both.
    return loadGemList(inlayKey(formationIndex, gear), true);
}

std::vector<int32_t> GemHelper::getInlaidGemInGearCurrentFormation(GearType gear) {
    loaded();
    return getInlaidGemInGear(currentFormationIndex_, gear);
}

// Stores and saves the slots without touching the bonuses. The variant for the current formation
// adds the rebuild.
void GemHelper::setInlaidGemInGear(int32_t formationIndex, GearType gear, const std::vector<int32_t>& list) {
    loaded();
    if (!isPlan(formationIndex)) return;
    PlayerPrefsX::SetIntArray(inlayKey(formationIndex, gear), list);
    engine::Prefs::save();
}

void GemHelper::setInlaidGemInGearCurrentFormation(GearType gear, const std::vector<int32_t>& list) {
    loaded();
    setInlaidGemInGear(currentFormationIndex_, gear, list);
    GameplayHelper::rebuildGemBuff();
    GearHelper::updatePowerPoint();
}

// Empties one slot holding the gem and returns whether there was one. An unknown plan yields no
// slots and so ends in false before insertGem is reached. Buffs and power point are not rebuilt
// here; combineGems does that once, after its whole group is gone.
bool GemHelper::removeInlaidGemFromGear(int32_t formationIndex, GearType gear, int32_t gemId, bool returnToInventory) {
    loaded();
    std::vector<int32_t> slots = getInlaidGemInGear(formationIndex, gear);
    const auto it = std::find(slots.begin(), slots.end(), gemId);
    // Without the test for 0, a request for gem 0 would match an empty slot and put a 0 into the
    // inventory.
    if (gemId == 0 || it == slots.end()) return false;
    if (returnToInventory) {
        // Marked new as a gem coming back may be, but never counted again for the collection.
        insertGem(formationIndex, gemId, true);
        engine::Prefs::save();
    }
    *it = 0;
    // The slot was set to 0 rather than erased, so the other gems of this gear keep their
    // positions.
    setInlaidGemInGear(formationIndex, gear, slots);
    return true;
}

bool GemHelper::returnInlaidGemInGearCurrentFormation(GearType gear, int32_t gemId) {
    loaded();
    return removeInlaidGemFromGear(currentFormationIndex_, gear, gemId, true);
}

// Swaps `to` into the slot of `from` and puts `from` back into the inventory. `to` has to be in
// the current inventory: a failed removal is not noticed, and the gem would then be gained from
// nothing. inlayGemCurrentFormation checks this before it calls.
void GemHelper::replaceInlaidGemInGear(GearType gear, int32_t from, int32_t to) {
    loaded();
    std::vector<int32_t> slots = getInlaidGemInGearCurrentFormation(gear);
    const auto it = std::find(slots.begin(), slots.end(), from);
    if (from == 0 || it == slots.end()) return;
    *it = to;
    removeGemFromCurrentInventory(to);
    addGemToCurrentInventory(from);
    // Comes last because it saves, which covers the two unsaved inventory changes above, and then
    // rebuilds the bonuses from the new slots.
    setInlaidGemInGearCurrentFormation(gear, slots);
}

// Tries an upgrade first and a free slot second. A gem of the same effect already in the gear is
// replaced if the new one has a higher grade; otherwise the gem goes into the first empty slot.
// Returns false, with nothing changed, when the gem does not fit, is not in the current inventory,
// or finds no room.
bool GemHelper::inlayGemCurrentFormation(GearType gear, int32_t gemId) {
    loaded();
    const GemId gem = rawDataToGemId(gemId);
    // A gem without a fixed gear fits every piece; one with a gear fits that piece alone.
    if (!isValidGemNumber(gemId) || gear == GearType::None || (gem.gear != GearType::None && gem.gear != gear)) return false;
    if (!contains(listCurrentInventoryGem(), gemId)) return false;
    std::vector<int32_t> slots = getInlaidGemInGearCurrentFormation(gear);
    for (int32_t inlaid : slots) {
        if (inlaid == 0) continue;
        const GemId other = rawDataToGemId(inlaid);
        if (other.effect != gem.effect) continue;
        // An Epic (4) gem replaces a Rare (3) one, while a second Rare is refused even if other
        // slots are free.
        if (gradeOf(gem) <= gradeOf(other)) return false;  // a gear holds no two gems of one effect
        replaceInlaidGemInGear(gear, inlaid, gemId);
        return true;
    }
    auto empty = std::find(slots.begin(), slots.end(), 0);
    if (empty == slots.end()) {
        // A stored list can be shorter than SLOT_COUNT, so it grows by one slot at a time until
        // that limit.
        if (static_cast<int32_t>(slots.size()) >= SLOT_COUNT) return false;
        slots.push_back(0);
        // push_back may move the storage, so the iterator is taken again instead of reusing the
        // old one.
        empty = slots.end() - 1;
    }
    *empty = gemId;
    removeGemFromCurrentInventory(gemId);
    setInlaidGemInGearCurrentFormation(gear, slots);
    return true;
}

// Collects the current plan's inlaid gems into one group per effect, across all gears. Two gems of
// one effect in Hood and Ring end up in one group of two, the form that getGemValue and
// getGemDescription expect.
std::vector<std::vector<GemId>> GemHelper::getUniqueEffectInlaidGems() {
    loaded();
    std::vector<std::vector<GemId>> groups;
    for (GearType gear : kPieces) {
        for (int32_t raw : getInlaidGemInGearCurrentFormation(gear)) {
            if (raw == 0) continue;
            const GemId gem = rawDataToGemId(raw);
            // Groups are created with a gem in them, so front() has an element to compare.
            auto group = std::find_if(groups.begin(), groups.end(),
                                      [&gem](const std::vector<GemId>& g) { return g.front().effect == gem.effect; });
            if (group != groups.end()) group->push_back(gem);
            else groups.push_back({gem});
        }
    }
    return groups;
}

// ---- locked and new ------------------------------------------------------------------------------

void GemHelper::addToListLockedGem(int32_t gemId) {
    loaded();
    whenRestarted<GemHelper>(&reset);
    // Locks go by number, so identical gems share one lock. Keeping each number once lets a single
    // removal unlock it.
    if (contains(listLockedGem_, gemId)) return;
    listLockedGem_.push_back(gemId);
    PlayerPrefsX::SetIntArray(std::string(InventoryText::KEY_GEM_LOCKED), listLockedGem_);
    engine::Prefs::save();
}

void GemHelper::removeFromListLockedGem(int32_t gemId) {
    loaded();
    // Nothing is written when the gem was not locked.
    if (!removeFirst(listLockedGem_, gemId)) return;
    PlayerPrefsX::SetIntArray(std::string(InventoryText::KEY_GEM_LOCKED), listLockedGem_);
    engine::Prefs::save();
}

bool GemHelper::isGemLocked(int32_t gemId) { loaded(); return contains(listLockedGem_, gemId); }

void GemHelper::addToListNewGem(int32_t gemId) {
    loaded();
    whenRestarted<GemHelper>(&reset);
    // Kept in memory only, so the marks are gone after a reset or init.
    if (!contains(listNewGem_, gemId)) listNewGem_.push_back(gemId);
}

void GemHelper::removeFromListNewGem(int32_t gemId) { loaded(); removeFirst(listNewGem_, gemId); }

bool GemHelper::isNewGem(int32_t gemId) { loaded(); return contains(listNewGem_, gemId); }

// ---- combining -----------------------------------------------------------------------------------

bool GemHelper::isAlreadyInlaidInOtherPlan(int32_t gemId) {
    loaded();
    // Looks at inventories, not slots: a gem that another plan's inventory lacks is taken to be
    // inlaid there, which holds for gems that were added to every plan.
    for (int32_t plan = 0; plan < FORMATION_COUNT; ++plan)
        if (plan != currentFormationIndex_ && !contains(listInventoryGems_[static_cast<size_t>(plan)], gemId)) return true;
    return false;
}

// Takes one copy of the gem out of each plan: from the inventory if it is there, otherwise from
// the first gear that holds it. The continue and the break keep a plan from losing a second,
// identical gem.
void GemHelper::deleteGemOnCombined(int32_t gemId) {
    loaded();
    for (int32_t plan = 0; plan < FORMATION_COUNT; ++plan) {
        if (removeGemFromInventory(plan, gemId, false)) continue;
        for (GearType gear : kPieces)
            if (removeInlaidGemFromGear(plan, gear, gemId, false)) break;
    }
}

// Uses up the group and returns the number of the new gem, or 0 when the request is refused. All
// refusals come before the first deletion, so a 0 leaves the player's gems as they were.
int32_t GemHelper::combineGems(const std::vector<int32_t>& group) {
    loaded();
    if (group.empty() || !isValidGemNumber(group.front())) return 0;
    const GemId first = rawDataToGemId(group.front());
    if (gradeOf(first) >= GEM_GRADE_HIGHEST) return 0;
    // The combine window offers the gems of the selected plan's inventory.
    std::vector<int32_t> owned = listCurrentInventoryGem();
    // Each gem is crossed off a copy of the inventory, so a number that appears twice in the group
    // needs two such gems in it.
    for (int32_t gem : group)
        if (!removeFirst(owned, gem)) return 0;
    // The front gem alone decides grade and gear: with a Rare (3) Hood gem in front, the result is
    // an Epic (4) Hood gem.
    const auto grade = static_cast<GemGrade>(gradeOf(first) + 1);
    // Drawn before anything is deleted, because there may be no effect for this grade and gear.
    const GemEffect effect = getRandomGemEffect(grade, first.gear);
    if (effect == GemEffect::None) return 0;
    for (int32_t gem : group) deleteGemOnCombined(gem);
    const int32_t made = gemIdToRawData(GemId(grade, first.gear, effect));
    // Saving here also covers the inventory removals above, which were left unsaved.
    addGemToAllInventories(made, true, true);
    // The group may have emptied slots of the selected plan through deleteGemOnCombined, so the
    // bonuses can have changed.
    GameplayHelper::rebuildGemBuff();
    GearHelper::updatePowerPoint();
    return made;
}

// ---- lookups and draws ---------------------------------------------------------------------------

const GemAsset* GemHelper::getGemAsset(GemEffect effect) {
    // The pointer leads into the database's own list and must not be kept beyond a change of
    // database. Null means that the effect has no record.
    for (const GemAsset& asset : GemDatabase::instance().listGem)
        if (asset.gemId.effect == effect) return &asset;
    return nullptr;
}

const GemGradeInfo* GemHelper::getGemGradeInfo(GemGrade grade) {
    for (const GemGradeInfo& info : GemDatabase::instance().listGemGradeInfo)
        if (info.grade == grade) return &info;
    return nullptr;
}

std::string GemHelper::buildGemName(const GemId& gemId) {
    return TUtils::FormatString(InventoryText::FORMAT_GEM_NAME, enumName(gemId.gear), enumName(gemId.grade));
}

int32_t GemHelper::getRandomGemWithGrade(GemGrade grade) {
    std::vector<const GemAsset*> fitting;
    const auto g = static_cast<int32_t>(grade);
    for (const GemAsset& asset : GemDatabase::instance().listGem)
        if (!asset.undroppable && (asset.gemId.grade == grade || asset.gradeRange.isInRange(g))) fitting.push_back(&asset);
    // The check on g is needed besides the empty test: a record without a fixed grade has grade
    // None, so asking for None would pass the filter above.
    if (fitting.empty() || g < GEM_GRADE_LOWEST || g > GEM_GRADE_HIGHEST) {
        engine::Log::error("no droppable gem of grade " + enumName(grade));
        return 0;
    }
    // Works on a clone, since the next two steps write the grade and perhaps the gear into the
    // record.
    GemAsset drawn = CollectionX::sampleOne(fitting)->clone();
    drawn.gemId.grade = grade;
    // Fills in the gear only if the record leaves it open; a fixed gear stays.
    drawn.generateRandomGear();
    return gemIdToRawData(drawn.gemId);
}

// Draws among droppable effects whose grade range includes `grade` and whose gear is open or equal
// to `gear`. With gear None only the open ones fit. Returns None when nothing fits, which makes
// combineGems stop.
GemEffect GemHelper::getRandomGemEffect(GemGrade grade, GearType gear) {
    std::vector<GemEffect> fitting;
    for (const GemAsset& asset : GemDatabase::instance().listGem)
        if (!asset.undroppable && (asset.gemId.gear == GearType::None || asset.gemId.gear == gear) &&
            asset.gradeRange.isInRange(static_cast<int32_t>(grade)))
            fitting.push_back(asset.gemId.effect);
    if (fitting.empty()) return GemEffect::None;
    return CollectionX::sampleOne(fitting);
}

PackageItem GemHelper::createItemGemReward(const WeightedRandomizer<GemGrade>& rate) {
    const GemGrade grade = rate.getRandomObject();
    // The one drawn grade feeds both the reward type and the gem, so the two agree.
    return PackageItem(ProductPackageHelper::gemGradeToRewardType(grade), 1, getRandomGemWithGrade(grade));
}

std::vector<PackageItem> GemHelper::getListGemReward(const WeightedRandomizer<GemGrade>& rate, int32_t count) {
    std::vector<PackageItem> list;
    // Each reward is drawn independently, so repeats are possible; a count of 0 or less gives an
    // empty list.
    for (int32_t i = 0; i < count; ++i) list.push_back(createItemGemReward(rate));
    return list;
}

// ---- values and descriptions ---------------------------------------------------------------------

float GemHelper::getGemValue(GameMode gameMode, const GemAsset* gemAsset, const std::vector<GemId>& sameEffectGems) {
    if (!gemAsset || sameEffectGems.empty()) return 0;
    // The base counts once per group and the step once per grade above the lowest. With base 0.1,
    // step 0.05 and a grade sum of 5 the value is 0.1 + 0.25 = 0.35.
    if (gameMode == GameMode::Day)
        return gemAsset->baseValue + gemAsset->gradeStep * static_cast<float>(gradeSum(*gemAsset, sameEffectGems));
    // In the night only the best gem of these two effects counts.
    const GemEffect effect = sameEffectGems.front().effect;
    // For a Rare and an Epic gem with lowest grade 1, these two effects use 3 steps and the others
    // 5.
    const int32_t a = (effect == GemEffect::DmgBossBoost || effect == GemEffect::LightningStrikeDmg)
                          ? bestGradeAboveLowest(*gemAsset, sameEffectGems)
                          : gradeSum(*gemAsset, sameEffectGems);
    return gemAsset->baseValueNight + gemAsset->gradeStepNight * static_cast<float>(a);
}

GemValueHolder GemHelper::getGemValueHolder(GameMode gameMode, const GemAsset* gemAsset, const std::vector<GemId>& sameEffectGems) {
    GemValueHolder holder;
    if (!gemAsset || sameEffectGems.empty()) return holder;
    // Sums the grades in both modes, without the best-gem case of getGemValue. getGemDescription
    // uses the holder for RampartStrength by day, where both give the same first value.
    const int32_t a = gradeSum(*gemAsset, sameEffectGems);
    holder.value = gameMode == GameMode::Day ? gemAsset->baseValue + gemAsset->gradeStep * static_cast<float>(a)
                                             : gemAsset->baseValueNight + gemAsset->gradeStepNight * static_cast<float>(a);
    // The second number grows by 2 per grade step: 2 for a single gem of the lowest grade, 12 for
    // a grade sum of 5.
    if (sameEffectGems.front().effect == GemEffect::RampartStrength) holder.secondValue = 2.f * static_cast<float>(a) + 2.f;
    return holder;
}

// Builds the text for one group of gems with the same effect, choosing term and value by mode. The
// first gem names the effect for the whole group; an empty group or an effect without a record
// gives an empty text.
std::string GemHelper::getGemDescription(GameMode gameMode, const std::vector<GemId>& sameEffectGemIds) {
    if (sameEffectGemIds.empty()) return {};
    const GemEffect effect = sameEffectGemIds.front().effect;
    const GemAsset* asset = getGemAsset(effect);
    if (!asset) return {};
    if (gameMode == GameMode::Day) {
        const float value = getGemValue(gameMode, asset, sameEffectGemIds);
        // The effects listed first are shown as plain amounts. The default treats the value as a
        // fraction and shows it as a percentage, so 0.35 is filled in as 35.
        switch (effect) {
            case GemEffect::AttackBoost:
            case GemEffect::RampartDropMeteor:
            case GemEffect::RampartFirstDefense:
            case GemEffect::LightningChainGenEmField:
                return fillDescription(asset->description, {value});
            case GemEffect::RampartStrength: {
                const GemValueHolder holder = getGemValueHolder(gameMode, asset, sameEffectGemIds);
                return fillDescription(asset->description, {holder.value, holder.secondValue});
            }
            default:
                return fillDescription(asset->description, {value * 100.f});
        }
    }
    const float value = getGemValue(gameMode, asset, sameEffectGemIds);
    // At night only RampartFirstDefense stays a plain amount; AttackBoost, plain by day, is
    // multiplied by 100 here.
    return fillDescription(asset->descriptionNight, {effect == GemEffect::RampartFirstDefense ? value : value * 100.f});
}
