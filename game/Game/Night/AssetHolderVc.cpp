/*
 * Loads the night's item, turret and buff records from JSON and answers which record applies at a
 * level. Small checked readers throw an error naming the field at fault; readAuthored gathers
 * their results in locals before it replaces the holder's fields, and loadAuthored turns
 * exceptions into a logged error and a false result. Lookups return the stored record while the
 * level lies inside its list, and past the end a changed clone of the last record.
 */
#include "Game/Night/AssetHolderVc.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>
#include <utility>

#include "Kestrum/Utility/SaturatingCast.h"
#include "engine/core/Log.h"
#include "engine/core/SharedJson.h"

namespace {

// Past 2^4096 every product is infinite already; the cap keeps the exponent an int.
constexpr int64_t MAX_GROWTH_EXPONENT = 4096;

// The bound is applied before the cast, since a larger int64 exponent might not fit an int.
double twoToThe(int64_t e) { return std::ldexp(1.0, static_cast<int>(std::min(e, MAX_GROWTH_EXPONENT))); }

// A price of 150 with e = 3 becomes 1200. The product is formed in double and can leave the
// integer range or become infinite, where a plain cast would be undefined; the truncating helper
// does the conversion instead.
int64_t doubled(int64_t value, int64_t e) { return truncateToInt64(static_cast<double>(value) * twoToThe(e)); }
int32_t doubled(int32_t value, int64_t e) { return truncateToInt32(static_cast<double>(value) * twoToThe(e)); }

int64_t plusPerLevel(int64_t value, int64_t e, int64_t perLevel) {
    // Computes value + e * perLevel: 100 with e = 3 and 10 per level gives 130. The builtins
    // report an overflow that plain signed arithmetic would leave undefined, and the result is
    // then one of the int64 limits.
    int64_t growth = 0;
    int64_t sum = 0;
    if (__builtin_mul_overflow(e, perLevel, &growth) || __builtin_add_overflow(value, growth, &sum))
        return growth < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    return sum;
}

void growPrices(RoomItemAsset& asset, int64_t e) {
    // Both currencies double for each level past the list. The effect or damage is left to the
    // caller, because it grows by a different rule.
    asset.priceGold = doubled(asset.priceGold, e);
    asset.priceEnergy = doubled(asset.priceEnergy, e);
}

// Levels past the end of a list of n: e = level - n + 1.
int64_t levelsPast(int32_t level, size_t n) { return static_cast<int64_t>(level) - static_cast<int64_t>(n) + 1; }

// --- reading ------------------------------------------------------------------------------------

[[noreturn]] void refuse(const std::string& field, const std::string& why) {
    throw std::invalid_argument(field + " " + why);
}

void checkItem(const RoomItemAsset& a, const std::string& field) {
    // Zero passes each of these number tests, so a free item or one without an effect is accepted.
    if (a.priceGold < 0) refuse(field + ".priceGold", "is negative");
    if (a.priceEnergy < 0) refuse(field + ".priceEnergy", "is negative");
    if (a.effectValue < 0) refuse(field + ".effectValue", "is negative");
    if (a.preconditionLevel < 0) refuse(field + ".preconditionLevel", "is negative");
    const RoomItemType t = a.preconditionType;
    if (t != RoomItemType::None && t != RoomItemType::Bed && t != RoomItemType::Door && t != RoomItemType::EnergyTower)
        refuse(field + ".preconditionType", "is " + enumName(t) + "; only a bed, a door or an energy tower is checked");
}

void checkTurret(const TurretAsset& a, const std::string& field) {
    checkItem(a, field);
    if (a.stat.damage < 0) refuse(field + ".stat.damage", "is negative");
    // Written as a negated comparison so that NaN is refused along with zero and negative numbers;
    // isfinite then refuses infinity.
    if (!(a.stat.attackSpeed > 0) || !std::isfinite(a.stat.attackSpeed)) refuse(field + ".stat.attackSpeed", "is not above 0");
    if (!(a.stat.range > 0) || !std::isfinite(a.stat.range)) refuse(field + ".stat.range", "is not above 0");
}

const nlohmann::json& member(const nlohmann::json& j, const char* key) {
    // Only the presence of the key is tested. A key holding null passes and is left to the
    // caller's own type checks.
    if (!j.contains(key)) refuse(key, "is missing");
    return j.at(key);
}

template <class T>
T readOne(const nlohmann::json& j, const std::string& field) {
    try {
        return j.get<T>();
    } catch (const nlohmann::json::exception& e) {
        // refuse does not return, so this path needs no value. Throwing again puts the field's
        // name in front of the library's message.
        refuse(field, std::string("does not read: ") + e.what());
    }
}

template <class T>
std::vector<T> readList(const nlohmann::json& j, const char* key) {
    const nlohmann::json& list = member(j, key);
    if (!list.is_array()) refuse(key, "is not a list");
    // Refusing empty lists means that, after a successful load, each level list has a last record
    // to grow from.
    if (list.empty()) refuse(key, "is empty");
    std::vector<T> out;
    for (size_t i = 0; i < list.size(); ++i)
        out.push_back(readOne<T>(list[i], std::string(key) + "[" + std::to_string(i) + "]"));
    return out;
}

// The position in the list is the level. The check is passed in so that items and turrets share
// this loop while turrets get their extra stat tests.
template <class T>
std::vector<std::shared_ptr<const T>> readLevels(const nlohmann::json& j, const char* key,
                                                 void (*check)(const T&, const std::string&)) {
    std::vector<std::shared_ptr<const T>> out;
    const std::vector<T> read = readList<T>(j, key);
    for (size_t i = 0; i < read.size(); ++i) {
        // The index goes into the field name, so a fault reads like "listAssetBed[2].priceGold is
        // negative".
        check(read[i], std::string(key) + "[" + std::to_string(i) + "]");
        // Each record gets its own shared object, so a caller can keep one after the holder's
        // lists are replaced.
        out.push_back(std::make_shared<const T>(read[i]));
    }
    return out;
}

RoomItemAssetPtr readSingle(const nlohmann::json& j, const char* key) {
    const RoomItemAsset a = readOne<RoomItemAsset>(member(j, key), key);
    checkItem(a, key);
    return std::make_shared<const RoomItemAsset>(a);
}

void checkReaperCards(const std::vector<ReaperBuffAsset>& cards) {
    for (size_t i = 0; i < cards.size(); ++i) {
        const std::string field = "listReaperBuff[" + std::to_string(i) + "]";
        if (cards[i].buffType == ReaperBuffType::None) refuse(field + ".buffType", "is None");
        if (cards[i].preCondition < 0) refuse(field + ".preCondition", "is negative");
        // Compares a card only with those before it, so the error names the later one of a pair:
        // with types A, B, A it is entry 2 that is refused.
        for (size_t k = 0; k < i; ++k)
            if (cards[k].buffType == cards[i].buffType)
                refuse(field + ".buffType", "repeats " + enumName(cards[i].buffType));
    }
}

}  // namespace

AssetHolderVc::AssetHolderVc(std::string authoredPath) : authoredPath_(std::move(authoredPath)) {}

void AssetHolderVc::awake() {
    // Set before loading, so the holder can be reached even when its file is refused; the level
    // lookups then return null if nothing was loaded earlier.
    instance_ = this;
    if (!authoredPath_.empty()) loadAuthored(authoredPath_);
}

void AssetHolderVc::onDestroy() {
    // A holder destroyed after a newer one has awoken must leave the newer one's entry alone.
    if (instance_ == this) instance_ = nullptr;
}

bool AssetHolderVc::loadAuthored(std::string_view path) {
    const std::string where = "room item assets " + std::string(path) + ": ";
    try {
        const std::shared_ptr<const nlohmann::json> j = engine::loadSharedJson(path);
        // Null stands for a missing file and gets its own message; a file that exists but cannot
        // be used ends in the catch below.
        if (!j) {
            engine::Log::error(where + "the file is missing; the night has no item records");
            return false;
        }
        readAuthored(*j);
        // Takes in the readers' refusals as well as library errors, so a bad record costs the
        // caller a false result and not an exception.
        return true;
    } catch (const std::exception& e) {
        engine::Log::error(where + e.what() + "; the file is refused");
        return false;
    }
}

void AssetHolderVc::readAuthored(const nlohmann::json& j) {
    if (!j.is_object()) refuse("the record", "is not an object");
    // Every key read here is required, and the first fault ends the reading, so the log names one
    // fault at a time.
    auto door = readLevels<RoomItemAsset>(j, "listAssetDoor", &checkItem);
    auto bed = readLevels<RoomItemAsset>(j, "listAssetBed", &checkItem);
    auto turret = readLevels<TurretAsset>(j, "listAssetTurret", &checkTurret);
    auto tower = readLevels<RoomItemAsset>(j, "listAssetEnergyTower", &checkItem);
    auto repairStation = readSingle(j, "assetRepairStation");
    auto mineCopper = readSingle(j, "assetMineCopper");
    auto mineSilver = readSingle(j, "assetMineSilver");
    auto mineGold = readSingle(j, "assetMineGold");
    auto mineDiamond = readSingle(j, "assetMineDiamond");
    auto crucifix = readSingle(j, "assetCrucifix");
    auto siren = readSingle(j, "assetSiren");
    auto atm = readSingle(j, "assetAtm");
    auto refrig = readSingle(j, "assetRefrig");
    auto mirror = readSingle(j, "assetMirror");
    auto sealingPot = readSingle(j, "assetSealingPot");
    auto trap = readSingle(j, "assetTrap");
    auto compass = readSingle(j, "assetCompass");
    auto holyWater = readSingle(j, "assetHolyWater");
    auto eBooster = readSingle(j, "assetEBooster");
    auto torch = readSingle(j, "assetTorch");
    auto ordinary = readList<EndlessBuffAsset>(j, "listEndlessBuffOrdinary");
    auto rare = readList<EndlessBuffAsset>(j, "listEndlessBuffRare");
    auto reaper = readList<ReaperBuffAsset>(j, "listReaperBuff");
    // Needs the complete list and can still throw, so it has to run before the first field is
    // replaced.
    checkReaperCards(reaper);

    // Everything read: only now are the fields replaced, so a refused file changes nothing.
    listAssetDoor = std::move(door);
    listAssetBed = std::move(bed);
    listAssetTurret = std::move(turret);
    listAssetEnergyTower = std::move(tower);
    assetRepairStation = std::move(repairStation);
    assetMineCopper = std::move(mineCopper);
    assetMineSilver = std::move(mineSilver);
    assetMineGold = std::move(mineGold);
    assetMineDiamond = std::move(mineDiamond);
    assetCrucifix = std::move(crucifix);
    assetSiren = std::move(siren);
    assetAtm = std::move(atm);
    assetRefrig = std::move(refrig);
    assetMirror = std::move(mirror);
    assetSealingPot = std::move(sealingPot);
    assetTrap = std::move(trap);
    assetCompass = std::move(compass);
    assetHolyWater = std::move(holyWater);
    assetEBooster = std::move(eBooster);
    assetTorch = std::move(torch);
    listEndlessBuffOrdinary = std::move(ordinary);
    listEndlessBuffRare = std::move(rare);
    listReaperBuff = std::move(reaper);
}

// --- levels -------------------------------------------------------------------------------------

RoomItemAssetPtr AssetHolderVc::singleAsset(RoomItemType type) const {
    // Bed, door, turret and energy tower have level lists and are absent here, so asking for one
    // of them gives null. getItemAsset handles those four before it falls back to this switch.
    switch (type) {
        case RoomItemType::RepairStation: return assetRepairStation;
        case RoomItemType::Compass: return assetCompass;
        case RoomItemType::Atm: return assetAtm;
        case RoomItemType::HolyWater: return assetHolyWater;
        case RoomItemType::Siren: return assetSiren;
        case RoomItemType::EBooster: return assetEBooster;
        case RoomItemType::Refrig: return assetRefrig;
        case RoomItemType::Crucifix: return assetCrucifix;
        case RoomItemType::Mirror: return assetMirror;
        case RoomItemType::SealingPot: return assetSealingPot;
        case RoomItemType::Trap: return assetTrap;
        case RoomItemType::OreCopper: return assetMineCopper;
        case RoomItemType::OreSilver: return assetMineSilver;
        case RoomItemType::OreGold: return assetMineGold;
        case RoomItemType::OreDiamond: return assetMineDiamond;
        case RoomItemType::Torch: return assetTorch;
        default: return nullptr;
    }
}

RoomItemAssetPtr AssetHolderVc::getItemAsset(RoomItemType type, int32_t level) const {
    const std::vector<RoomItemAssetPtr>* list = nullptr;
    int64_t linearGrowth = 0;  // 0: the effect doubles
    switch (type) {
        // The turret comes back through the base item pointer; code that needs its stats has to
        // use getTurretAsset.
        case RoomItemType::Turret: return getTurretAsset(level);
        case RoomItemType::Bed:
            list = &listAssetBed;
            linearGrowth = BED_EFFECT_PER_LEVEL;
            break;
        case RoomItemType::EnergyTower:
            list = &listAssetEnergyTower;
            linearGrowth = ENERGY_TOWER_EFFECT_PER_LEVEL;
            break;
        case RoomItemType::Door: list = &listAssetDoor; break;
        // The level is ignored for these types: they have one record, returned even for a negative
        // level.
        default: return singleAsset(type);
    }
    // Covers a holder that has loaded nothing, where back() on the empty list would be undefined.
    // It also keeps a negative level away from the cast below, which would turn it into a huge
    // index.
    if (level < 0 || list->empty()) return nullptr;
    if (static_cast<size_t>(level) < list->size()) return (*list)[static_cast<size_t>(level)];

    if (!list->back()) return nullptr;
    const RoomItemAsset& last = *list->back();
    // For a list of five records, levels 0 to 4, level 5 gives e = 1 and level 7 gives e = 3.
    const int64_t e = levelsPast(level, list->size());
    // The last record is const and shared with whoever holds it, so growth is written to a clone.
    // A new clone is made on each call, so two calls for the same level return different pointers.
    std::shared_ptr<RoomItemAsset> grown = last.clone();
    growPrices(*grown, e);
    // Growth starts from the last record's effect and not from the level before. With a last
    // effect of 40 and e = 3, a door reaches 320, while a bed gets 40 plus three times its
    // per-level constant.
    grown->effectValue = linearGrowth > 0 ? plusPerLevel(last.effectValue, e, linearGrowth) : doubled(last.effectValue, e);
    return grown;
}

TurretAssetPtr AssetHolderVc::getTurretAsset(int32_t level) const {
    if (level < 0 || listAssetTurret.empty()) return nullptr;
    if (static_cast<size_t>(level) < listAssetTurret.size()) return listAssetTurret[static_cast<size_t>(level)];

    const TurretAssetPtr& last = listAssetTurret.back();
    // The list can hold a null entry as far as this method knows, so the pointer is tested before
    // the clone.
    if (!last) return nullptr;
    const int64_t e = levelsPast(level, listAssetTurret.size());
    std::shared_ptr<TurretAsset> grown = last->cloneTurret();
    growPrices(*grown, e);
    // The factor compounds: e = 2 multiplies the last damage by the constant squared. Damage is
    // the only stat changed here; attack speed and range are not scaled with the level.
    const double damage = std::pow(TURRET_DAMAGE_PER_LEVEL, static_cast<double>(e)) * static_cast<double>(last->stat.damage);
    grown->stat.damage = truncateToInt64(damage);
    return grown;
}
