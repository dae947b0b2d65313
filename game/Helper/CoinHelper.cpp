/*
 * Keeps the balance in a static field and writes it to preferences whenever setCoins runs, which
 * update also goes through. Call initCoins first, because update adds to the field and not to the
 * stored value.
 */
#include "Helper/CoinHelper.h"

#include <limits>
#include <string>

#include "Helper/HelperConstants.h"
#include "Helper/StaticReset.h"
#include "engine/core/Prefs.h"

namespace {
const std::string KEY(HelperText::KEY_COINS);
}

void CoinHelper::initCoins() {
    whenRestarted<CoinHelper>(&reset);
    coins_ = engine::Prefs::getLong(KEY, 0);
}

void CoinHelper::setCoins(int64_t amount) {
    whenRestarted<CoinHelper>(&reset);
    coins_ = amount;
    engine::Prefs::setLong(KEY, amount);
    engine::Prefs::save();
}

void CoinHelper::update(int64_t amount) {
    if (amount == 0) return;
    constexpr int64_t hi = std::numeric_limits<int64_t>::max();
    constexpr int64_t lo = std::numeric_limits<int64_t>::min();
    // The limits are compared by subtraction, since adding first could overflow: at hi, adding 1
    // finds hi > hi - 1 and stays at hi.
    if (amount > 0 && coins_ > hi - amount) setCoins(hi);
    else if (amount < 0 && coins_ < lo - amount) setCoins(lo);
    else setCoins(coins_ + amount);
}
