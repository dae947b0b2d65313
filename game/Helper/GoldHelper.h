#pragma once
// Gold earned across runs, the everyday currency.
#include <string_view>

#include "Helper/ResourceHelper.h"
#include "Helper/NamedResourceHelper.h"

class GoldHelper final : public NamedResourceHelper<GoldHelper> {
public:
    static constexpr std::string_view TYPE_NAME = "GoldHelper";
    static constexpr std::string_view DISPLAY_NAME = HelperText::NAME_GOLD;
};
