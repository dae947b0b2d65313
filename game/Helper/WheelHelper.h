#pragma once
// The lucky wheel's eight prizes, slot by slot in the order the wheel shows them.
#include <vector>

#include "Helper/Currency.h"

class WheelHelper {
public:
    static const std::vector<Currency>& listPrize();
};
