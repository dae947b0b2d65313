#include "Helper/SurvivalPassHelper.h"

#include <algorithm>
#include <limits>
#include <string>

#include "Helper/PersistenceAsset.h"
#include "Helper/ProgressConstants.h"
#include "Kestrum/Utility/SaturatingMath.h"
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

void store(const std::string& key, int32_t value) {
    engine::Prefs::setInt(key, value);
    engine::Prefs::save();
}

constexpr int32_t kMost = std::numeric_limits<int32_t>::max();

// A claimed index names a level of the pass (-1: none claimed yet). Without the pass's levels (a
// damaged database) nothing can be claimed, and the stored entries stay as they are.
int32_t lastLevel() {
    const auto levels = static_cast<int32_t>(std::min<size_t>(PersistenceAsset::instance().listSurvivalPass.size(), kMost));
    return std::max(-1, levels - 1);
}
}  // namespace

void SurvivalPassHelper::init() {
    // Nothing is kept: the start-up's read only says once which stored entry is out of its range.
    (void)storedInt(KEY_SPENT, 0, 0, kMost);
    for (const std::string* key : {&KEY_FREE, &KEY_VIP, &KEY_PREMIUM}) (void)storedInt(*key, -1, -1, lastLevel());
}

int32_t SurvivalPassHelper::spentStamina() { return quietStoredInt(KEY_SPENT, 0, 0, kMost); }
int32_t SurvivalPassHelper::lastClaimedPassFreeIndex() { return quietStoredInt(KEY_FREE, -1, -1, lastLevel()); }
int32_t SurvivalPassHelper::lastClaimedPassVipIndex() { return quietStoredInt(KEY_VIP, -1, -1, lastLevel()); }
int32_t SurvivalPassHelper::lastClaimedPassPremiumIndex() { return quietStoredInt(KEY_PREMIUM, -1, -1, lastLevel()); }

int32_t SurvivalPassHelper::claimableLevelCount() {
    const auto levels = PersistenceAsset::instance().listSurvivalPass.size();
    return static_cast<int32_t>(std::min<int64_t>(nextPassIndexRounded(), static_cast<int64_t>(levels)));
}

void SurvivalPassHelper::onSpendStamina(int32_t amount) {
    store(KEY_SPENT, saturatingAdd(spentStamina(), amount));
}

void SurvivalPassHelper::setLastClaimedPassFreeIndex(int32_t index) {
    store(KEY_FREE, index);
}
void SurvivalPassHelper::setLastClaimedPassVipIndex(int32_t index) {
    store(KEY_VIP, index);
}
void SurvivalPassHelper::setLastClaimedPassPremiumIndex(int32_t index) {
    store(KEY_PREMIUM, index);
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
    engine::Prefs::setInt(KEY_SPENT, 0);
    engine::Prefs::setInt(KEY_FREE, -1);
    engine::Prefs::setInt(KEY_VIP, -1);
    engine::Prefs::setInt(KEY_PREMIUM, -1);
    engine::Prefs::deleteKey(KEY_VIP_UNLOCKED);
    engine::Prefs::deleteKey(KEY_PREMIUM_UNLOCKED);
    engine::Prefs::save();
}
