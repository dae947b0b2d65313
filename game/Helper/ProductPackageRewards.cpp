// The reward side of ProductPackageHelper: expanding packages, scaling and merging reward lists,
// crediting each reward kind to its store, and the small shop state (the first diamond purchase,
// the last purchase day of each package, the end of expired passes).
#include "Helper/ProductPackageHelper.h"

#include <cmath>
#include <string>

#include "Helper/BlueprintHelper.h"
#include "Helper/ClientUser.h"
#include "Helper/CrystalHelper.h"
#include "Helper/DiamondHelper.h"
#include "Helper/FreeAdTicketHelper.h"
#include "Helper/GemHelper.h"
#include "Helper/GoldHelper.h"
#include "Helper/InventoryConstants.h"
#include "Helper/MagicBookHelper.h"
#include "Helper/PersistenceAsset.h"
#include "Kestrum/Utility/SaturatingCast.h"
#include "Helper/SoulStoneHelper.h"
#include "Helper/StageHelper.h"
#include "Helper/StaminaHelper.h"
#include "Helper/StoredValue.h"
#include "Kestrum/Utility/CollectionX.h"
#include "Kestrum/Utility/GameRandom.h"
#include "Kestrum/Utility/PlayerPrefsX.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"

namespace {

using R = PackageRewardType;

// More single gems than any chest or result gives; a larger count is a damaged amount.
constexpr int32_t MAX_GEMS_PER_ITEM = 1000;

// Draws anew on each call for a ranged item, so callers take the amount once per item and work on
// with that value.
int32_t baseAmount(const PackageItem& item) { return item.randomAmount ? item.rangedAmount.random() : item.amount; }

// These tests compare enumeration values, so the gem grades and the gear blueprints must each stay
// one unbroken run in PackageRewardType, with no other kind placed between the two ends.
bool isGemGrade(R type) { return type >= R::GemCommon && type <= R::GemMythic; }
bool isGearBlueprint(R type) { return type >= R::BlueprintHood && type <= R::BlueprintNecklace; }
// ArcaneMissile and LightningBall must stay the lowest and highest skill ids: saveReward refuses
// the runes of a skill numbered outside them.
bool isSkill(int32_t id) {
    return id >= static_cast<int32_t>(HeroSkillId::ArcaneMissile) && id <= static_cast<int32_t>(HeroSkillId::LightningBall);
}

// The key holds the type's name, not its number, so package types can be renumbered but not
// renamed without losing the stored day.
std::string lastDayKey(PackageType t) { return std::string(InventoryText::KEY_LAST_PURCHASE_DAY_PREFIX) + enumName(t); }

// Scaled amounts: from a base of 5 up rounded up, below 5 to the nearest (halves to even).
int32_t scaleAmount(int32_t base, float percent) {
    // Despite its name, percent is a plain factor: 1.0 keeps the amount and 0.5 halves it. At 0.5
    // a base of 5 gives 2.5 and rounds up to 3, a base of 3 gives 1.5 and becomes 2, and a base of
    // 1 gives 0.5 and becomes 0.
    const float scaled = static_cast<float>(base) * percent;
    const float rounded = base >= 5 ? std::ceil(scaled) : std::nearbyint(scaled);
    return truncateToInt32(static_cast<double>(rounded));
}

}  // namespace

const std::vector<PackageItem>& ProductPackageHelper::listValuePassDailyReward() {
    // The Blueprint entry names no gear slot, and saveReward credits nothing for that kind. The
    // list has to pass through validateListPackageItem, which draws the slot, before it is
    // credited.
    static const std::vector<PackageItem> list{
        PackageItem(R::Diamond, 30), PackageItem(R::Blueprint, 5), PackageItem(R::MagicRune, 50), PackageItem(R::Gold, 1000)};
    return list;
}

std::vector<PackageItem> ProductPackageHelper::getListPackageItem(PackageType packageType, int32_t multiplier) {
    std::vector<PackageItem> result;
    const ProductPackageAsset* asset = getPackageAsset(packageType);
    if (!asset) {
        engine::Log::error("getListPackageItem: no package " + enumName(packageType));
        return result;
    }
    for (const PackageItem& item : asset->listPackage) {
        // Multiplying in double keeps a large amount times the multiplier from overflowing int32_t
        // before the conversion back. A drawn amount is multiplied after the draw, so a draw of 7
        // with multiplier 3 gives 21, not three separate draws.
        const int32_t amount = truncateToInt32(static_cast<double>(baseAmount(item)) * multiplier);
        if (item.rewardType == R::Blueprint) {
            // The slot is drawn once per item, so the whole amount goes to one slot. Two Blueprint
            // items may draw the same slot and still stay separate entries, because blueprints are
            // not merged.
            addUniqueRewardToList(PackageItem(getRandomBlueprintRewardType(), amount), result);
        } else if (item.rewardType == R::MagicRune) {
            addUniqueRewardToList(PackageItem(R::MagicRune, amount, static_cast<int32_t>(getRandomSkillIdForMagicRune())), result);
        } else {
            addUniqueRewardToList(PackageItem(item.rewardType, amount), result);
        }
    }
    return result;
}

std::vector<PackageItem> ProductPackageHelper::validateListPackageItem(const std::vector<PackageItem>& listReward, float percent,
                                                                       const WeightedRandomizer<GemGrade>* gemRate) {
    std::vector<PackageItem> result;
    for (const PackageItem& item : listReward) {
        const int32_t amount = scaleAmount(baseAmount(item), percent);
        // Catches amounts that scaling has brought down to 0, and also negative ones, before any
        // gem, slot or skill is drawn for them.
        if (amount <= 0) continue;
        switch (item.rewardType) {
            case R::Gem: {
                // Callers whose lists may hold Gem items must pass a rate. The break leaves the
                // switch, not the loop, so the items after this one are still handled.
                if (!gemRate) {
                    engine::Log::warning("validateListPackageItem: a Gem reward without a gem rate is dropped");
                    break;
                }
                int32_t count = amount;
                // The count decides how many gems are drawn and added to the result, so the cap
                // bounds both. An amount of 5000 is logged and cut to 1000 instead of being
                // dropped.
                if (count > MAX_GEMS_PER_ITEM) {
                    engine::Log::error("validateListPackageItem: " + std::to_string(count) + " gems in one reward, keeping " +
                                       std::to_string(MAX_GEMS_PER_ITEM));
                    count = MAX_GEMS_PER_ITEM;
                }
                for (PackageItem& gem : GemHelper::getListGemReward(*gemRate, count)) result.push_back(gem);
                break;
            }
            case R::MagicRune:
                // One skill is drawn for the whole amount. The item's own id is replaced, so a
                // list cannot ask for runes of a particular skill here.
                result.emplace_back(R::MagicRune, amount, static_cast<int32_t>(getRandomSkillIdForMagicRune()));
                break;
            case R::Blueprint: result.emplace_back(getRandomBlueprintRewardType(), amount); break;
            default:
                // The gem-grade kinds carry their gem in the item id: it stays.
                result.emplace_back(item.rewardType, amount, item.itemId);
                break;
        }
    }
    return result;
}

void ProductPackageHelper::addUniqueRewardToList(const PackageItem& reward, std::vector<PackageItem>& list) {
    // Entries of these three kinds differ in amount alone, so they can be summed: Gold 100 added
    // to a list holding Gold 50 leaves one entry. Other kinds are appended, since two MagicRune
    // entries, for instance, may name different skills in their item id.
    if (reward.rewardType == R::Gold || reward.rewardType == R::Diamond || reward.rewardType == R::FreeAdTicket) {
        for (PackageItem& held : list) {
            if (held.rewardType == reward.rewardType) {
                held.addAmount(reward.amount);
                return;
            }
        }
    }
    list.push_back(reward.clone());
}

void ProductPackageHelper::addUniqueRewardsToList(const std::vector<PackageItem>& listFrom, std::vector<PackageItem>& listTo) {
    // Without the copy, an append to the same vector could reallocate it under the running loop.
    // With it, a list added to itself takes in just the entries it had at the start.
    const std::vector<PackageItem> from = listFrom;  // the two may be one list
    for (const PackageItem& item : from) addUniqueRewardToList(item, listTo);
}

// Callers pass expanded items: a concrete blueprint slot, a gem grade with its gem id, a rune with
// its skill id. A refused item is logged and dropped, and the caller gets no result to tell it so.
// An amount of 0 is not refused and reaches the store.
void ProductPackageHelper::saveReward(const PackageItem& reward) {
    const int32_t amount = reward.amount;
    if (amount < 0) {
        engine::Log::error("saveReward refuses " + enumName(reward.rewardType) + " of negative amount " + std::to_string(amount));
        return;
    }
    switch (reward.rewardType) {
        case R::Gold: GoldHelper::update(amount, true); break;
        case R::Diamond: DiamondHelper::update(amount, true); break;
        case R::Crystal: CrystalHelper::update(amount, true); break;
        case R::MagicScroll: MagicBookHelper::update(amount, true); break;
        case R::FreeAdTicket: FreeAdTicketHelper::update(amount, true); break;
        case R::SoulStone: SoulStoneHelper::update(amount, true); break;
        case R::MagicRune:
            // The item id is a plain integer that may come from data, so it is checked before the
            // cast turns it into a skill.
            if (!isSkill(reward.itemId)) {
                engine::Log::error("saveReward refuses magic runes of skill " + std::to_string(reward.itemId));
                return;
            }
            MagicBookHelper::updateMagicRune(static_cast<HeroSkillId>(reward.itemId), amount);
            break;
        case R::Stamina: StaminaHelper::update(amount); break;
        case R::Exp: ClientUser::addXp(amount); break;
        // The amount plays no part: one AdFree item sets the flag, and further ones set it again
        // without effect.
        case R::AdFree: setAdsRemoved(); break;
        default:
            // The slots and grades are matched as ranges, which a switch cannot express in
            // standard C++, so they are handled under default. A new reward kind without a case
            // also ends up here and credits nothing.
            if (isGearBlueprint(reward.rewardType)) {
                BlueprintHelper::update(reward.rewardType, amount);
            } else if (isGemGrade(reward.rewardType)) {
                // One gem, whatever the amount.
                if (!isValidGemNumber(reward.itemId)) {
                    engine::Log::error("saveReward refuses gem reward " + std::to_string(reward.itemId) + ": no gem");
                    return;
                }
                GemHelper::addGemToAllInventories(reward.itemId, true, true);
            }
            // Blueprint, TombOfInheritance, RuneStone, GemRandomCommon, GemRandomSparkling and Gem
            // credit nothing: callers expand Blueprint and Gem first.
            break;
    }
}

void ProductPackageHelper::saveReward(const std::vector<PackageItem>& listReward) {
    const std::vector<PackageItem> list = listReward;  // crediting may run code that touches the caller's list
    for (const PackageItem& item : list) saveReward(item);
}

PackageRewardType ProductPackageHelper::getRandomBlueprintRewardType() {
    // The upper bound is exclusive, so the + 1 is what lets BlueprintNecklace be drawn.
    return static_cast<R>(GameRandom::range(static_cast<int>(R::BlueprintHood), static_cast<int>(R::BlueprintNecklace) + 1));
}

HeroSkillId ProductPackageHelper::getRandomSkillIdForMagicRune() {
    std::vector<HeroSkillId> unlocked;
    // A skill with unlock level 5 takes part from day 5 on, as the comparison includes the level
    // itself. Null entries in the database list are skipped.
    for (const auto& skill : PersistenceAsset::instance().listSkill)
        if (skill && skill->unlockLevel <= StageHelper::reachedDayNumber()) unlocked.push_back(skill->skillId);
    // Returning here keeps sampleOne from being asked to pick out of an empty list. Callers put
    // the None id into the reward as it is.
    if (unlocked.empty()) {
        engine::Log::error("getRandomSkillIdForMagicRune: no skill is unlocked");
        return HeroSkillId::None;
    }
    return CollectionX::sampleOne(unlocked);
}

PackageRewardType ProductPackageHelper::currencyToPackageRewardType(CurrencyType currencyType) {
    switch (currencyType) {
        case CurrencyType::Diamond: return R::Diamond;
        case CurrencyType::Crystal: return R::Crystal;
        case CurrencyType::Stamina: return R::Stamina;
        case CurrencyType::Blueprint: return R::Blueprint;
        case CurrencyType::MagicRune: return R::MagicRune;
        case CurrencyType::Gem: return R::Gem;
        // A currency added without a case of its own is turned into Gold without any message.
        default: return R::Gold;  // Gold, the pieces, Iap, Free, Ad, SignIn, FreeAdTicket and beyond
    }
}

PackageRewardType ProductPackageHelper::getRewardTypeFromGearType(GearType gearType) {
    // Works because the blueprint kinds follow the gear slots in the same order, 10 places higher:
    // gear value 3 becomes reward value 13. Moving either enumeration breaks the match, and the
    // argument is not range-checked.
    return static_cast<R>(static_cast<int32_t>(gearType) + 10);
}

PackageRewardType ProductPackageHelper::gemGradeToRewardType(GemGrade grade) {
    const auto g = static_cast<int32_t>(grade);
    // Grades from Refined to Mythic sit 17 below their reward kinds, so a grade of value g becomes
    // g + 17. A value outside that range, lower or higher, becomes GemCommon.
    if (g >= static_cast<int32_t>(GemGrade::Refined) && g <= static_cast<int32_t>(GemGrade::Mythic)) return static_cast<R>(g + 17);
    return R::GemCommon;
}

// ---- shop state ----------------------------------------------------------------------------------

bool ProductPackageHelper::isPurchasedPackageDiamond() {
    return PlayerPrefsX::GetBool(std::string(InventoryText::KEY_FIRST_DIAMOND_DONE), false);
}

void ProductPackageHelper::setIsPurchasedPackageDiamond() {
    PlayerPrefsX::SetBool(std::string(InventoryText::KEY_FIRST_DIAMOND_DONE), true);
    engine::Prefs::save();
}

int32_t ProductPackageHelper::getLastDayPurchasedPackage(PackageType packageType) {
    return storedCount(lastDayKey(packageType));
}

void ProductPackageHelper::setLastDayPurchasedPackage(int32_t day, PackageType packageType) {
    engine::Prefs::setInt(lastDayKey(packageType), day);
    engine::Prefs::save();
}

void ProductPackageHelper::checkMonthlyPassExpiry(PackageType packageType) {
    // Testing the flag first leaves a pass that was never bought alone and avoids a needless save.
    // A set flag without a readable start time has 0 seconds left, so it is cleared too. Clearing
    // goes through setMonthlyPassPurchased, which also updates the cached privilege flag.
    if (isPurchasedMonthlyPass(packageType) && !isMonthlyPassValidTime(packageType)) setMonthlyPassPurchased(packageType, false);
}

// Stops at the first fault, price before rewards, so a record with several faults shows them one
// at a time. A price of 0 Diamond is refused, while 0 with Ad or Free passes. getPackageAsset
// relies on the empty text meaning that the package can be sold.
std::string ProductPackageHelper::findPackageFault(const ProductPackageAsset& asset) {
    const std::string name = enumName(asset.packageType);
    const bool freeOfCharge = asset.priceCurrency == CurrencyType::Ad || asset.priceCurrency == CurrencyType::Free;
    if (asset.price < 0 || (asset.price == 0 && !freeOfCharge))
        return "package " + name + ": price " + std::to_string(asset.price) + " in " + enumName(asset.priceCurrency);
    if (asset.listPackage.empty()) return "package " + name + ": no rewards";
    for (size_t i = 0; i < asset.listPackage.size(); ++i) {
        const PackageItem& item = asset.listPackage[i];
        // Checks the amount that baseAmount would use and ignores the other field. A range of 5 to
        // 5 passes; 0 to 10 is refused because the draw could give 0, and 8 to 3 because it is
        // upside down.
        const bool bad = item.randomAmount ? (item.rangedAmount.min <= 0 || item.rangedAmount.max < item.rangedAmount.min)
                                           : item.amount <= 0;
        if (bad) return "package " + name + ": reward " + std::to_string(i) + " (" + enumName(item.rewardType) + ") has no positive amount";
    }
    return {};
}

// Just logs: the refusal itself happens in getPackageAsset, which repeats the check on each
// lookup.
void ProductPackageHelper::reportPackageFaults() {
    for (const ProductPackageAsset& asset : PersistenceAsset::instance().listProductPackage)
        if (const std::string fault = findPackageFault(asset); !fault.empty())
            engine::Log::notice("game database: " + fault + "; the package is refused");
}

void ProductPackageHelper::watchHomeScene() {
    // Keeps a repeated init from adding a second handler. reset() does not clear it, so the first
    // handler stays the one in use.
    static bool watching = false;
    if (watching) return;
    watching = true;
    engine::SceneManager::sceneLoaded().add([](const std::string& scene) {
        if (scene != SceneHelper::SCENE_HOME) return;
        checkMonthlyPassExpiry(PackageType::ValueMonthlyPass);
        checkMonthlyPassExpiry(PackageType::PrivilegeMonthlyPass);
    });
}
