#pragma once
// Soul stones.
#include <string_view>

#include "Helper/ResourceHelper.h"
#include "Helper/NamedResourceHelper.h"

class SoulStoneHelper final : public NamedResourceHelper<SoulStoneHelper> {
public:
    static constexpr std::string_view TYPE_NAME = "SoulStoneHelper";
    static constexpr std::string_view DISPLAY_NAME = HelperText::NAME_SOUL_STONE;
};
