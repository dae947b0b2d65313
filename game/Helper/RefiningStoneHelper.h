#pragma once
// Refining stones: nothing grants or spends them yet. The store keeps the base's default name and
// has no counter refresh of its own; its balance is loaded with the other currency stores.
#include <string_view>

#include "Helper/ResourceHelper.h"

class RefiningStoneHelper final : public ResourceHelper<RefiningStoneHelper> {
public:
    static constexpr std::string_view TYPE_NAME = "RefiningStoneHelper";
};
