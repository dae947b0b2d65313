#pragma once
// The generic base of the currency stores: one balance per concrete store T, stored under the
// store's own key ("resource_" followed by T's TYPE_NAME). The balance is always read from the
// stored preferences, which hold it in memory: no copy of it can be stale, whatever the order in
// which the start-up loads the stores. Spending goes through
// tryToConsume, which shows the insufficient-funds toast itself and redraws the store's counters
// (and spends nothing while the game's data is damaged);
// gaining goes through update, after which the caller redraws (refreshUi).
//
// Balances are 32-bit. Sums are computed in 64 bits and saturate at the 32-bit limits, so no amount
// wraps a balance around; a negative spend is refused.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Helper/DamagedDataGate.h"
#include "Helper/GameToast.h"
#include "Helper/HelperConstants.h"
#include "Kestrum/Utility/SaturatingMath.h"
#include "Helper/StoreStartup.h"
#include "Helper/StoredValue.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

std::string formatInsufficientMessage(const std::string& displayName);

template <class T>
class ResourceHelper {
public:
    virtual ~ResourceHelper() = default;

    virtual std::string displayName() const { return std::string(HelperText::RESOURCE_DEFAULT_NAME); }
    virtual void internalRefreshUi() {}

    static T& instance() {
        if (!instance_) instance_ = std::make_unique<T>();
        return *instance_;
    }

    static int32_t value() {
        StoreStartup::require(T::TYPE_NAME);
        return quietStoredCount(key());
    }

    static const std::string& key() {
        static const std::string k = std::string(HelperText::KEY_RESOURCE_PREFIX) + std::string(T::TYPE_NAME);
        return k;
    }

    // The start-up step of the store; the balance needs no loading, but a damaged one (below zero)
    // is said once here, and reads as zero until the store writes it again.
    static void init() { (void)storedCount(key()); }

    static void setValue(int32_t newValue, bool alsoSave) {
        StoreStartup::require(T::TYPE_NAME);
        engine::Prefs::setInt(key(), newValue);
        if (alsoSave) engine::Prefs::save();
    }

    static void update(int32_t amount, bool alsoSave) {
        if (amount == 0) return;
        setValue(saturatingAdd(value(), amount), alsoSave);
    }

    static bool tryToConsume(int32_t amount) {
        if (amount < 0) {
            engine::Log::error(std::string(T::TYPE_NAME) + ".tryToConsume refuses a negative amount " + std::to_string(amount));
            return false;
        }
        if (refusedForDamagedData(std::string("a spend of ") + std::string(T::TYPE_NAME))) return false;
        if (value() < amount) {
            showInsufficientToast();
            return false;
        }
        update(-amount, true);
        instance().internalRefreshUi();
        return true;
    }

    static void showInsufficientToast() {
        GameToast::show(formatInsufficientMessage(instance().displayName()), HelperText::INSUFFICIENT_TOAST_SECONDS);
    }

    static void refreshUi() { instance().internalRefreshUi(); }

    // What redraws this store's counters on screen; the counters install it.
    static void setCounterRefresh(std::function<void()> refresh) { counterRefresh_ = std::move(refresh); }

protected:
    static void refreshCounters() {
        if (counterRefresh_) counterRefresh_();
    }

private:
    static inline std::unique_ptr<T> instance_;
    static inline std::function<void()> counterRefresh_;
};
