/*
 * Declares the rampart types with their names for text and JSON, and a level that is read from
 * memory. Both prices are fixed and do not grow with that level.
 */
#pragma once
// The rampart level of the day mode, which unlocks ramparts, and its prices.
#include <cstdint>

#include "Kestrum/Utility/EnumNames.h"

enum class RampartType : int32_t { None = 0, Earthen = 1, RockFort = 2, SteelBarrier = 3, MagicScreen = 4 };

// The array size is written out, so a new rampart type needs a row here and a raised size; a sixth
// row in an array of 5 does not compile.
template <>
struct EnumNames<RampartType> {
    static constexpr std::array<std::pair<RampartType, std::string_view>, 5> table{{
        {RampartType::None, "None"},
        {RampartType::Earthen, "Earthen"},
        {RampartType::RockFort, "RockFort"},
        {RampartType::SteelBarrier, "SteelBarrier"},
        {RampartType::MagicScreen, "MagicScreen"},
    }};
};
VESSIM_ENUM_JSON(RampartType)

class RampartHelper {
public:
    static void init();
    static int32_t rampartLevel() { return rampartLevel_; }
    static void increaseRampartLevel();
    static int32_t getRampartLevelUpgradePrice() { return 100; }
    static int32_t getRampartUnlockPriceGold() { return 1000; }

private:
    static void reset() { rampartLevel_ = 0; }
    static inline int32_t rampartLevel_ = 0;
};
