#pragma once
// Biscuits, the price currency of some Brakkan heroes. Loaded with the other currency stores at
// start-up; nothing grants biscuits yet.
#include <cstdint>

class BiscuitHelper {
public:
    static int32_t biscuits() { return biscuits_; }
    static void init();
    // Adds a signed amount (saturating at the 32-bit limits), writes and flushes; 0 does nothing.
    static void update(int32_t amount);

private:
    static void reset() { biscuits_ = 0; }
    static inline int32_t biscuits_ = 0;
};
