#pragma once
// The fixed texts of what the player owns and buys outside a run: gear, gems, the gem chests, the
// magic book, the packages of the shop and the monthly passes. Stored-preference keys (changing
// one orphans what players saved under it), key formats, messages and labels, each defined once.
// A key format is completed with an enumeration value's name or an index in decimal.
#include <cstdint>
#include <string_view>

namespace InventoryText {

// GearHelper: followed by the GearType name.
inline constexpr std::string_view KEY_GEAR_LEVEL_PREFIX = "gear_level_";

// GemHelper. Inventories: the prefix and the plan index; inlays: the prefix, the GearType name,
// the separator and the plan index.
inline constexpr std::string_view KEY_GEM_INVENTORY_PREFIX = "gem_inventory_";
inline constexpr std::string_view KEY_GEM_FORMATION = "gem_formation_index";
inline constexpr std::string_view KEY_GEM_LOCKED = "gem_locked";
inline constexpr std::string_view KEY_GEM_INLAY_PREFIX = "gem_inlay_";
inline constexpr std::string_view KEY_PART_SEPARATOR = "_";
// The name of a gem: gear name, then grade name.
inline constexpr std::string_view FORMAT_GEM_NAME = "{0} {1}";

// GemSupplyBoxHelper: followed by the GemSupplyType name.
inline constexpr std::string_view KEY_GEM_SUPPLY_LEFT_PREFIX = "gem_supply_left_";

// MagicBookHelper: followed by the HeroSkillId name.
inline constexpr std::string_view KEY_MAGIC_BOOK_LEVEL_PREFIX = "magic_book_level_";
inline constexpr std::string_view KEY_MAGIC_BOOK_RUNE_PREFIX = "magic_book_rune_";
inline constexpr std::string_view FORMAT_STAT_VALUE = "0.##";
inline constexpr std::string_view TERM_UNLOCK_AT_DAY = "magic_book_unlock_at_day";
inline constexpr std::string_view LABEL_DAMAGE = "Damage";
inline constexpr std::string_view LABEL_COOLDOWN = "Cooldown";
inline constexpr std::string_view LABEL_PENETRATION = "Penetration";
inline constexpr std::string_view LABEL_RANGE_DAMAGE = "Area damage";
inline constexpr std::string_view LABEL_DAMAGE_RANGE = "Area";
inline constexpr std::string_view LABEL_DAMAGE_OVER_TIME = "Damage over time";
inline constexpr std::string_view LABEL_DAMAGE_TIME = "Hits";
inline constexpr std::string_view LABEL_DAMAGE_INTERVAL = "Hit interval";
inline constexpr std::string_view LABEL_EJECTION_TIME = "Jumps";

// ProductPackageHelper: the first-diamond flag, and the last purchase day followed by the PackageType name.
inline constexpr std::string_view KEY_FIRST_DIAMOND_DONE = "package_first_diamond_done";
inline constexpr std::string_view KEY_LAST_PURCHASE_DAY_PREFIX = "package_last_day_";

// Shop tiles.
inline constexpr std::string_view PRICE_PREFIX = "";
inline constexpr std::string_view PRICE_SUFFIX = "";
inline constexpr std::string_view DESCRIPTION_PACKAGE = "Purchase complete!";
inline constexpr std::string_view FORMAT_AD_ITEM_ID = "shop_{0}";  // filled with the headline reward's kind
inline constexpr std::string_view FORMAT_LIMIT = "Left today: {0}";
inline constexpr std::string_view FORMAT_FREE_COUNT = "Free {0}/{1}";
inline constexpr std::string_view TOAST_LIMIT_REACHED = "No more purchases today. Come back tomorrow!";
inline constexpr std::string_view TOAST_FIRST_DIAMOND_DOUBLED = "First purchase bonus: doubled!";
inline constexpr float TOAST_SECONDS = 1.5f;

// Monthly passes.
inline constexpr std::string_view TERM_PASS_ACTIVATED = "pass_activated";
inline constexpr std::string_view TERM_COMEBACK_TOMORROW = "comeback_tmr_more_reward";
inline constexpr std::string_view TERM_VALUE_MONTH_PASS = "value_month_pass";
inline constexpr std::string_view FORMAT_PASS_TIME_LEFT = "Ends in {0}";
inline constexpr std::string_view DESCRIPTION_VALUE_PASS_DAILY = "Your daily monthly pass reward";
inline constexpr float VALUE_PASS_META_DELAY = 0.5f;

// The gem chest tiles: prices in diamonds.
inline constexpr int32_t PRICE_GEM_SUPPLY_COMMON = 50;
inline constexpr int32_t PRICE_GEM_SUPPLY_SPARKLING = 250;

// The stage progression chests: clearance texts of chest 0, chest 1 and the others.
inline constexpr std::string_view CLEARANCE_CHEST_0 = "Clear";
inline constexpr std::string_view CLEARANCE_CHEST_1 = "50% wall left";
inline constexpr std::string_view CLEARANCE_CHEST_OTHER = "100% wall left";

}  // namespace InventoryText
