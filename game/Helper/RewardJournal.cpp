#include "Helper/RewardJournal.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "Helper/DiamondHelper.h"
#include "Helper/ProductPackageHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace {

const std::string kList(RewardJournal::KEY_LIST);
const std::string kDone(RewardJournal::KEY_DONE);
const std::string kLegacy(RewardJournal::KEY_LEGACY_SURVIVOR);

void store(const std::vector<PackageItem>& list) {
    engine::Prefs::setString(kList, nlohmann::json(list).dump());
    engine::Prefs::setInt(kDone, 0);
    engine::Prefs::save();
}

// Credits the stored list from its mark on and drops the journal.
void creditStored() {
    const std::vector<PackageItem> list = RewardJournal::pending();
    const int32_t done = std::max(0, engine::Prefs::getInt(kDone, 0));
    for (size_t i = static_cast<size_t>(done); i < list.size(); ++i) {
        // The mark moves first and reaches the disk in the same save as the entry's credit.
        engine::Prefs::setInt(kDone, static_cast<int32_t>(i + 1));
        ProductPackageHelper::saveReward(list[i]);
        engine::Prefs::save();
    }
    engine::Prefs::deleteKey(kList);
    engine::Prefs::deleteKey(kDone);
    engine::Prefs::save();
}

}  // namespace

bool RewardJournal::isCreditable(const PackageItem& item) {
    const auto kind = static_cast<int32_t>(item.rewardType);
    const bool known = kind >= static_cast<int32_t>(PackageRewardType::Blueprint) &&
                       kind <= static_cast<int32_t>(PackageRewardType::SoulStone);
    return known && !item.randomAmount && item.amount >= 0 && item.amount <= MAX_AMOUNT;
}

std::vector<PackageItem> RewardJournal::doubledPart(const std::vector<PackageItem>& list) {
    std::vector<PackageItem> out;
    for (const PackageItem& item : list) {
        const auto t = static_cast<int32_t>(item.rewardType);
        const bool gem = t >= static_cast<int32_t>(PackageRewardType::Gem) && t <= static_cast<int32_t>(PackageRewardType::GemMythic);
        if (!gem) out.push_back(item);
    }
    return out;
}

bool RewardJournal::hasPending() { return engine::Prefs::hasKey(kList) || engine::Prefs::hasKey(kLegacy); }

std::vector<PackageItem> RewardJournal::pending() {
    std::vector<PackageItem> stored;
    const std::string text = engine::Prefs::getString(kList, "[]");
    if (text.size() > MAX_STORED_TEXT) {
        engine::Log::notice("saved progress: '" + kList + "' holds " + std::to_string(text.size()) + " bytes, more than " +
                            std::to_string(MAX_STORED_TEXT) + "; the pending result reward is dropped");
        return {};
    }
    try {
        stored = nlohmann::json::parse(text).get<std::vector<PackageItem>>();
    } catch (const std::exception& e) {
        engine::Log::error(std::string("the pending result reward does not read and is dropped: ") + e.what());
        return {};
    }
    // Entries are checked one by one and keep their places, so that the mark still counts them.
    std::vector<PackageItem> out;
    for (PackageItem& item : stored) {
        if (isCreditable(item)) {
            out.push_back(std::move(item));
            continue;
        }
        engine::Log::error("a pending result reward entry (" + std::to_string(static_cast<int32_t>(item.rewardType)) +
                           ", " + std::to_string(item.amount) + ") is not one the game credits and is dropped");
        out.push_back(PackageItem(PackageRewardType::Gold, 0));
    }
    return out;
}

void RewardJournal::finishPending() {
    if (engine::Prefs::hasKey(kList)) creditStored();
    if (engine::Prefs::hasKey(kLegacy)) {
        const int32_t amount = std::clamp(engine::Prefs::getInt(kLegacy, 0), 0, MAX_AMOUNT);
        engine::Prefs::deleteKey(kLegacy);
        if (amount > 0) DiamondHelper::update(amount, false);
        engine::Prefs::save();  // one write: the balance and the cleared mark together
    }
}

void RewardJournal::credit(const std::vector<PackageItem>& list) {
    finishPending();  // an earlier crediting cut off is finished first, never overwritten
    store(list);
    creditStored();
}

void RewardJournal::owe(const std::vector<PackageItem>& list) {
    finishPending();
    store(list);
}

void RewardJournal::settle(const std::vector<PackageItem>& list) {
    // What is owed was not credited yet (the mark is 0): the claim replaces it in one save.
    store(list);
    creditStored();
}
