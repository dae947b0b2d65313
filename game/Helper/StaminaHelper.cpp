#include "Helper/StaminaHelper.h"

#include <string>

#include "Helper/DamagedDataGate.h"
#include "Helper/GameToast.h"
#include "Helper/ProductPackageHelper.h"
#include "Helper/ProgressConstants.h"
#include "Kestrum/Utility/SaturatingMath.h"
#include "Helper/StoreStartup.h"
#include "Helper/SurvivalPassHelper.h"
#include "Helper/TimedRewardHelper.h"
#include "Helper/TimedRewardId.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace {
const std::string KEY(ProgressText::KEY_STAMINA);

std::function<void()>& counterRefresh() {
    static std::function<void()> f;
    return f;
}

std::function<void()>& buyWindowOpener() {
    static std::function<void()> f;
    return f;
}
}  // namespace

void StaminaHelper::init() {}

// Read from the stored preferences every time, so that no start-up order leaves a stale copy.
int32_t StaminaHelper::stamina() {
    StoreStartup::require("StaminaHelper");
    return engine::Prefs::getInt(KEY, hudLimit());
}

int32_t StaminaHelper::hudLimit() { return ProductPackageHelper::isPurchasedPrivilegePass() ? LIMIT_PRIVILEGE : LIMIT; }

void StaminaHelper::setStamina(int32_t value) {
    StoreStartup::require("StaminaHelper");
    engine::Prefs::setInt(KEY, value);
    engine::Prefs::save();
    EventManager::TriggerEvent(StaminaUpdatedEvent{});
}

void StaminaHelper::update(int32_t amount) {
    // Recovery runs only below the limit: a spend from full starts its clock now.
    if (amount < 0 && isFullStamina()) TimedRewardHelper::clearRemainingReward(TimedRewardId::Stamina);
    if (amount == 0) return;
    setStamina(saturatingAdd(stamina(), amount));
}

bool StaminaHelper::tryToConsume(int32_t amount, bool buyOnInsufficient) {
    if (amount < 0) {
        engine::Log::error("StaminaHelper.tryToConsume refuses a negative amount " + std::to_string(amount));
        return false;
    }
    if (refusedForDamagedData("a spend of stamina")) return false;
    if (stamina() < amount) {
        showInsufficientToast();
        if (buyOnInsufficient)
            if (buyWindowOpener()) buyWindowOpener()();
        return false;
    }
    update(-amount);
    refreshCounters();
    SurvivalPassHelper::onSpendStamina(amount);
    return true;
}

void StaminaHelper::showInsufficientToast() {
    GameToast::show(std::string(ProgressText::TEXT_NOT_ENOUGH_STAMINA), ProgressText::TOAST_SECONDS);
}

void StaminaHelper::refreshCounters() {
    if (counterRefresh()) counterRefresh()();
}

void StaminaHelper::setCounterRefresh(std::function<void()> refresh) { counterRefresh() = std::move(refresh); }

void StaminaHelper::setBuyWindowOpener(std::function<void()> open) { buyWindowOpener() = std::move(open); }
