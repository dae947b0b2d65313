#include "Helper/ClientUser.h"

#include <cmath>
#include <limits>
#include <memory>

#include "Helper/HelperConstants.h"
#include "Helper/NicknameRule.h"
#include "Helper/StaticReset.h"
#include "Helper/UserHelper.h"
#include "Helper/UserLevelHelper.h"
#include "Kestrum/Utility/GameRandom.h"
#include "Kestrum/Utility/TUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace {

const std::string KEY_NAME(HelperText::KEY_USER_NAME);
const std::string KEY_XP(HelperText::KEY_USER_XP);

std::unique_ptr<ClientUser>& mainUserSlot() {
    static std::unique_ptr<ClientUser> user;
    return user;
}

void resetMainUser() { mainUserSlot().reset(); }

// The stored name as the name window would have taken it. One that breaks the rule (an editor, a
// damaged disk) reads as the default name; the entry stays as it was, so nothing is lost if the
// rule ever widens.
std::string storedUserName() {
    const std::string fallback(HelperText::DEFAULT_USER_NAME);
    if (!engine::Prefs::hasKey(KEY_NAME)) return fallback;
    std::string name = engine::Prefs::getString(KEY_NAME, fallback);
    if (NicknameRule::isValid(name)) return name;
    engine::Log::notice("saved progress: '" + KEY_NAME + "' is not a name of " + std::to_string(NicknameRule::MIN_LENGTH) +
                        " to " + std::to_string(NicknameRule::MAX_LENGTH) + " letters or digits (" +
                        std::to_string(name.size()) + " bytes); it reads as \"" + fallback + "\"");
    return fallback;
}

int64_t saturatingAdd64(int64_t a, int64_t b) {
    if (b > 0 && a > std::numeric_limits<int64_t>::max() - b) return std::numeric_limits<int64_t>::max();
    if (b < 0 && a < std::numeric_limits<int64_t>::min() - b) return std::numeric_limits<int64_t>::min();
    return a + b;
}

}  // namespace

void ClientUser::assignXp(int64_t newXp) {
    xp = newXp;
    level_ = UserLevelHelper::xpToLevel(xp);
    levelRounded_ = static_cast<int32_t>(level_);
}

ClientUser* ClientUser::mainUser() { return mainUserSlot().get(); }

void ClientUser::init() { TUtils::scheduledCallback(0.f, [] { loadMainUser(); }); }

void ClientUser::loadMainUser() {
    if (mainUserSlot()) return;
    whenRestarted<ClientUser>(&resetMainUser);
    auto user = std::make_unique<ClientUser>();
    user->userName = storedUserName();
    user->assignXp(storedXp());
    mainUserSlot() = std::move(user);
}

void ClientUser::saveUsername(const std::string& value) {
    // Reached from windows the user opens later; loading here keeps an early call from finding no user.
    loadMainUser();
    mainUser()->userName = value;
    engine::Prefs::setString(KEY_NAME, value);
    engine::Prefs::save();
}

void ClientUser::addXp(int64_t amount) {
    if (amount == 0) return;
    loadMainUser();
    setXp(saturatingAdd64(mainUser()->xp, amount));
}

void ClientUser::setXp(int64_t newXp) {
    loadMainUser();
    storeXp(newXp, true);
}

int64_t ClientUser::storedXp() { return engine::Prefs::getLong(KEY_XP, 0); }

void ClientUser::storeXp(int64_t newXp, bool alsoSave) {
    if (ClientUser* user = mainUser()) user->assignXp(newXp);
    engine::Prefs::setLong(KEY_XP, newXp);
    if (alsoSave) engine::Prefs::save();
}

bool ClientUser::hasStoredUserName() { return engine::Prefs::hasKey(KEY_NAME); }

ClientUser ClientUser::getFakeUser() {
    const int64_t playerXp = mainUser() ? mainUser()->xp : storedXp();
    ClientUser fake;
    fake.userName = UserHelper::getRandomUserName();
    const double scaled = std::trunc(static_cast<double>(playerXp) * GameRandom::range(0.5f, 2.2f));
    // Doubles reach past the 64-bit range; hold the product inside it before converting.
    constexpr double limit = 9.2e18;
    fake.assignXp(scaled <= 0 ? 0 : scaled >= limit ? static_cast<int64_t>(limit) : static_cast<int64_t>(scaled));
    return fake;
}
