/*
 * Makes crystals a resource type of their own by passing the class and its names to
 * NamedResourceHelper.
 */
#pragma once
// Crystals.
#include <string_view>

#include "Helper/ResourceHelper.h"
#include "Helper/NamedResourceHelper.h"

class CrystalHelper final : public NamedResourceHelper<CrystalHelper> {
public:
    static constexpr std::string_view TYPE_NAME = "CrystalHelper";
    static constexpr std::string_view DISPLAY_NAME = HelperText::NAME_CRYSTAL;
};
