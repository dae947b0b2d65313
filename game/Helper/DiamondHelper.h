/*
 * Gives the diamond resource its type name and display name; the rest comes from the
 * NamedResourceHelper base.
 */
#pragma once
// Diamonds, the premium currency.
#include <string_view>

#include "Helper/ResourceHelper.h"
#include "Helper/NamedResourceHelper.h"

class DiamondHelper final : public NamedResourceHelper<DiamondHelper> {
public:
    static constexpr std::string_view TYPE_NAME = "DiamondHelper";
    static constexpr std::string_view DISPLAY_NAME = HelperText::NAME_DIAMOND;
};
