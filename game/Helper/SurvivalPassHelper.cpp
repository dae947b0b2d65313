#include "Helper/SurvivalPassHelper.h"

#include <algorithm>
#include <limits>
#include <string>

#include "Helper/PersistenceAsset.h"
#include "Helper/ProgressConstants.h"
#include "Helper/SaturatingMath.h"
#include "Helper/StaticReset.h"
#include "Helper/StoredValue.h"
#include "Kestrum/Utility/PlayerPrefsX.h"
#include "engine/core/Prefs.h"

namespace {
const std::string KEY_SPENT(ProgressText::KEY_PASS_SPENT_STAMINA);
const std::string KEY_FREE(ProgressText::KEY_PASS_LAST_FREE);
const std::string KEY_VIP(ProgressText::KEY_PASS_LAST_VIP);
const std::string KEY_PREMIUM(ProgressText::KEY_PASS_LAST_PREMIUM);
const std::string KEY_VIP_UNLOCKED(ProgressText::KEY_PASS_VIP_UNLOCKED);
const std::string KEY_PREMIUM_UNLOCKED(ProgressText::KEY_PASS_PREMIUM_UNLOCKED);

void store(const std::string& key, int32_t& field, int32_t value) {
    field = value;
    engine::Prefs::setInt(key, value);
    engine::Prefs::save();
}
}  // namespace

void SurvivalPassHelper::reset() {
    spentStamina_ = 0;
    lastClaimedPassFreeIndex_ = lastClaimedPassVipIndex_ = lastClaimedPassPremiumIndex_ = -1;
    derive();
}

void SurvivalPassHelper::derive() {
    nextPassIndex_ = static_cast<float>(spentStamina_) / STAMINA_PER_LEVEL;
    nextPassIndexRounded_ = spentStamina_ / STAMINA_PER_LEVEL;
    currentLevelStaminaProgress_ = spentStamina_ % STAMINA_PER_LEVEL;
}

void SurvivalPassHelper::init() {
    whenRestarted<SurvivalPassHelper>(&reset);
    constexpr int32_t most = std::numeric_limits<int32_t>::max();
    spentStamina_ = storedInt(KEY_SPENT, 0, 0, most);
    // A claimed index names a level of the pass (-1: none claimed yet). Without the pass's levels
    // (a damaged database) nothing can be claimed, and the stored entries stay as they are.
    const auto levels = static_cast<int32_t>(std::min<size_t>(PersistenceAsset::instance().listSurvivalPass.size(), most));
    const int32_t lastLevel = std::max(-1, levels - 1);
    lastClaimedPassFreeIndex_ = storedInt(KEY_FREE, -1, -1, lastLevel);
    lastClaimedPassVipIndex_ = storedInt(KEY_VIP, -1, -1, lastLevel);
    lastClaimedPassPremiumIndex_ = storedInt(KEY_PREMIUM, -1, -1, lastLevel);
    derive();
}

int32_t SurvivalPassHelper::claimableLevelCount() {
    const auto levels = PersistenceAsset::instance().listSurvivalPass.size();
    return static_cast<int32_t>(std::min<int64_t>(nextPassIndexRounded_, static_cast<int64_t>(levels)));
}

void SurvivalPassHelper::onSpendStamina(int32_t amount) {
    whenRestarted<SurvivalPassHelper>(&reset);
    store(KEY_SPENT, spentStamina_, saturatingAdd(spentStamina_, amount));
    derive();
}

void SurvivalPassHelper::setLastClaimedPassFreeIndex(int32_t index) {
    whenRestarted<SurvivalPassHelper>(&reset);
    store(KEY_FREE, lastClaimedPassFreeIndex_, index);
}
void SurvivalPassHelper::setLastClaimedPassVipIndex(int32_t index) {
    whenRestarted<SurvivalPassHelper>(&reset);
    store(KEY_VIP, lastClaimedPassVipIndex_, index);
}
void SurvivalPassHelper::setLastClaimedPassPremiumIndex(int32_t index) {
    whenRestarted<SurvivalPassHelper>(&reset);
    store(KEY_PREMIUM, lastClaimedPassPremiumIndex_, index);
}

bool SurvivalPassHelper::isPurchasedVipPack() { return PlayerPrefsX::GetBool(KEY_VIP_UNLOCKED, false); }
bool SurvivalPassHelper::isPurchasedPremiumPack() { return PlayerPrefsX::GetBool(KEY_PREMIUM_UNLOCKED, false); }

void SurvivalPassHelper::setPurchasedVipPack() {
    PlayerPrefsX::SetBool(KEY_VIP_UNLOCKED, true);
    engine::Prefs::save();
}

void SurvivalPassHelper::setPurchasedPremiumPack() {
    PlayerPrefsX::SetBool(KEY_PREMIUM_UNLOCKED, true);
    engine::Prefs::save();
}

void SurvivalPassHelper::resetSurvivalPass() {
    whenRestarted<SurvivalPassHelper>(&reset);
    spentStamina_ = 0;
    lastClaimedPassFreeIndex_ = lastClaimedPassVipIndex_ = lastClaimedPassPremiumIndex_ = -1;
    engine::Prefs::setInt(KEY_SPENT, 0);
    engine::Prefs::setInt(KEY_FREE, -1);
    engine::Prefs::setInt(KEY_VIP, -1);
    engine::Prefs::setInt(KEY_PREMIUM, -1);
    derive();
    engine::Prefs::deleteKey(KEY_VIP_UNLOCKED);
    engine::Prefs::deleteKey(KEY_PREMIUM_UNLOCKED);
    engine::Prefs::save();
}
