#pragma once
// Why a night was won: every monster of the night is dead, or dawn came. The win window shows one
// text per reason.
#include <cstdint>

#include "Kestrum/Utility/EnumNames.h"

enum class WinningReason : int32_t { DefeatBosses = 0, Timeup = 1 };

template <>
struct EnumNames<WinningReason> {
    static constexpr std::array<std::pair<WinningReason, std::string_view>, 2> table{{
        {WinningReason::DefeatBosses, "DefeatBosses"},
        {WinningReason::Timeup, "Timeup"},
    }};
};
VESSIM_ENUM_JSON(WinningReason)
