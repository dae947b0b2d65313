#pragma once
// The coin balance of the cell-and-bomb board layer: a 64-bit value held in memory and written
// through on every change.
#include <cstdint>

class CoinHelper {
public:
    static void initCoins();
    static int64_t coins() { return coins_; }
    static void setCoins(int64_t amount);
    // 0 does nothing; there is no lower bound, and the sum saturates at the 64-bit limits.
    static void update(int64_t amount);

private:
    static void reset() { coins_ = 0; }
    static inline int64_t coins_ = 0;
};
