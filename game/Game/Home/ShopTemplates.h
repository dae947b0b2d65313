#pragma once
// The templates of the shop and feature tiles the home screen's pages show: package tiles of each
// kind, the two monthly pass tiles, the value pack tile, the gem chest tiles, the magic book items
// and the stage progression chests. Registered once per process. A tile's authored fields (which
// package, which chest kind) are set while it is built, before it wakes: use the place functions.
#include <string_view>

#include "Helper/GemSupplyBoxHelper.h"
#include "Helper/ProductPackageAsset.h"
#include "engine/core/Core.h"

namespace ShopTemplates {

// A shop tile's size; the shop's grid cells are as large, so a tile's title never runs into the row above.
inline constexpr engine::Vector2 TILE_SIZE{300, 440};
inline constexpr std::string_view PATH_PACKAGE = "Home/ItemPackageNonIap";
inline constexpr std::string_view PATH_FREE_PER_DAY = "Home/ItemGetFreePerDay";
inline constexpr std::string_view PATH_DAILY_LIMIT = "Home/ItemPackageNonIapDailyLimit";
inline constexpr std::string_view PATH_DIAMOND = "Home/ItemPackageNonIapDiamond";
inline constexpr std::string_view PATH_PRIVILEGE_PASS = "Home/ItemPrivilegeMonthlyPass";
inline constexpr std::string_view PATH_VALUE_PASS = "Home/ItemValueMonthlyPass";
inline constexpr std::string_view PATH_VALUE_PACK = "Home/ItemValuePack";
inline constexpr std::string_view PATH_GEM_SUPPLY_BOX = "Home/ItemPackageGemSupplyBox";
inline constexpr std::string_view PATH_MAGIC_BOOK = "Home/ItemMagicBook";
inline constexpr std::string_view PATH_STAGE_PROGRESSION = "Home/ItemStageProgression";

void registerAll();

// A package tile of the template at `path` selling `packageType`; none without the template.
engine::GameObject* placePackageTile(std::string_view path, engine::GameObject* parent, PackageType packageType);
engine::GameObject* placeGemSupplyBox(engine::GameObject* parent, GemSupplyType type);

}  // namespace ShopTemplates
