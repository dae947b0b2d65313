#pragma once
// Refining stones: nothing grants or spends them yet, but their counters show the balance, so the
// store names its currency in the insufficient toast and redraws its counters like the other
// stores; its balance is loaded with the other currency stores.
#include <string_view>

#include "Helper/ResourceHelper.h"
#include "Helper/NamedResourceHelper.h"

class RefiningStoneHelper final : public NamedResourceHelper<RefiningStoneHelper> {
public:
    static constexpr std::string_view TYPE_NAME = "RefiningStoneHelper";
    static constexpr std::string_view DISPLAY_NAME = HelperText::NAME_REFINING_STONE;
};
