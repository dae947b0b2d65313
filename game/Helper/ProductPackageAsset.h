/*
 * Defines the package kinds and the record that JSON data is read into. The name table gives each
 * kind its text form, and ProductPackageHelper builds preference keys from that name, so a renamed
 * entry loses the state saved under the old one. A record is plain data without checks of its own:
 * ProductPackageHelper::findPackageFault judges it, and getPackageAsset passes over a record with
 * a fault.
 */
#pragma once
// A package of the shop or of the monthly passes, as the game database holds it: which package,
// what it costs in game currency and the rewards it contains (the first one is the headline reward
// of its shop tile).
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "Helper/CurrencyType.h"
#include "Kestrum/Utility/EnumNames.h"
#include "Records/PackageItem.h"

enum class PackageType : int32_t {
    ValueMonthlyPass = 0,
    PrivilegeMonthlyPass = 1,
    ValuePack = 2,
    Gold1 = 3,
    Gold2 = 4,
    Gold3 = 5,
    ShopGearBlueprint = 6,
    ShopMagicRune = 7,
    ShopTomeOfInheritance = 8,
    ShopRuneStone = 9,
    Diamond1 = 10,
    Diamond2 = 11,
    Diamond3 = 12,
    Diamond4 = 13,
    Diamond5 = 14,
    Diamond6 = 15,
    Crystal1 = 16,
    Crystal2 = 17,
    Crystal3 = 18,
    Crystal4 = 19,
    Crystal5 = 20,
    Crystal6 = 21,
    ValuePack1 = 22,
    ValuePack2 = 23,
    ValuePack3 = 24,
    ValuePack4 = 25,
};

template <>
struct EnumNames<PackageType> {
    using P = PackageType;
    // The size is written by hand and matches the 26 kinds, values 0 to 25. More rows than that do
    // not compile; with fewer, the spare places hold ValueMonthlyPass with an empty name, so
    // change size and rows together.
    static constexpr std::array<std::pair<P, std::string_view>, 26> table{{
        {P::ValueMonthlyPass, "ValueMonthlyPass"},
        {P::PrivilegeMonthlyPass, "PrivilegeMonthlyPass"},
        {P::ValuePack, "ValuePack"},
        {P::Gold1, "Gold1"},
        {P::Gold2, "Gold2"},
        {P::Gold3, "Gold3"},
        {P::ShopGearBlueprint, "ShopGearBlueprint"},
        {P::ShopMagicRune, "ShopMagicRune"},
        {P::ShopTomeOfInheritance, "ShopTomeOfInheritance"},
        {P::ShopRuneStone, "ShopRuneStone"},
        {P::Diamond1, "Diamond1"},
        {P::Diamond2, "Diamond2"},
        {P::Diamond3, "Diamond3"},
        {P::Diamond4, "Diamond4"},
        {P::Diamond5, "Diamond5"},
        {P::Diamond6, "Diamond6"},
        {P::Crystal1, "Crystal1"},
        {P::Crystal2, "Crystal2"},
        {P::Crystal3, "Crystal3"},
        {P::Crystal4, "Crystal4"},
        {P::Crystal5, "Crystal5"},
        {P::Crystal6, "Crystal6"},
        {P::ValuePack1, "ValuePack1"},
        {P::ValuePack2, "ValuePack2"},
        {P::ValuePack3, "ValuePack3"},
        {P::ValuePack4, "ValuePack4"},
    }};
};
VESSIM_ENUM_JSON(PackageType)

struct ProductPackageAsset {
    PackageType packageType = PackageType::ValueMonthlyPass;
    bool hasPrice = false;  // authored; nothing reads it
    CurrencyType priceCurrency = CurrencyType::Diamond;
    int32_t price = 0;
    std::vector<PackageItem> listPackage;
};
// A key absent from the JSON takes the default above instead of throwing. A record without price
// fields thus loads as 0 Diamond, which findPackageFault refuses.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ProductPackageAsset, packageType, hasPrice, priceCurrency, price, listPackage)
