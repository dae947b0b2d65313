#pragma once
// The fixed texts of the night room's item rows and shop windows, which the tower-defence shop
// shares where TdRoomItemTexts has none of its own: number formats, the terms of the descriptions
// with their English defaults, window titles, the ad placement ids and the analytics names.
#include <string_view>

#include "Records/RoomItemType.h"

namespace RoomItemRowTexts {

// ---- numbers ----
inline constexpr std::string_view FORMAT_PRICE = "";             // prefix of the shortened prices
inline constexpr std::string_view FORMAT_DOOR = "{0:#,##0} HP";  // the door's hit points
inline constexpr std::string_view FORMAT_LIMIT = "{0}/{1}";      // owned / limit
inline constexpr std::string_view FORMAT_SECONDS = "{0}s";
inline constexpr std::string_view SEPARATOR_TURRET = "  ";
// description, the "precondition" term, the name of the required item
inline constexpr std::string_view FORMAT_PRECONDITION = "{0}\n<color=#FFB347>{1} {2}</color>";
inline constexpr std::string_view TERM_PRECONDITION = "precondition";
inline constexpr std::string_view FORMAT_NUMBER = "{0:0.##}";
// Price texts by affordability.
inline constexpr std::string_view COLOR_PRICE_OK = "shopPriceOk";
inline constexpr std::string_view COLOR_PRICE_SHORT = "shopPriceShort";

// ---- descriptions: term and English default, filled with {[VALUE]}, {[VALUE2]} ----
struct Term {
    std::string_view key;
    std::string_view fallback;
};
inline constexpr Term DESC_TURRET_DAMAGE{"room_item_desc_TurretDamage", "Damage {[VALUE]}"};
inline constexpr Term DESC_TURRET_RANGE{"room_item_desc_TurretRange", "Range {[VALUE]}"};
inline constexpr Term DESC_ENERGY_TOWER{"room_item_desc_EnergyTower", "+{[VALUE]} energy every second"};
inline constexpr Term DESC_REPAIR_STATION{"room_item_desc_RepairStation", "Repairs {[VALUE]}% of the door every second"};
inline constexpr Term DESC_COMPASS{"room_item_desc_Compass", "Your turrets reach {[VALUE]}% farther"};
inline constexpr Term DESC_ATM{"room_item_desc_Atm", "Every turret shot pays gold"};
inline constexpr Term DESC_HOLY_WATER{"room_item_desc_HolyWater", "Your turrets shoot {[VALUE]}% faster"};
inline constexpr Term DESC_SIREN{"room_item_desc_Siren", "The door turns invincible for {[VALUE]}s before it falls below 30%"};
inline constexpr Term DESC_EBOOSTER{"room_item_desc_EBooster", "Your turrets shoot faster"};
inline constexpr Term DESC_REFRIG{"room_item_desc_Refrig", "Reapers at the door attack {[VALUE]}% slower"};
inline constexpr Term DESC_CRUCIFIX{"room_item_desc_Crucifix", "{[VALUE]}% chance to stun the attacker for {[VALUE2]}"};
inline constexpr Term DESC_MIRROR{"room_item_desc_Mirror", "Each hit costs the reaper {[VALUE]}% of its max HP"};
inline constexpr Term DESC_SEALING_POT{"room_item_desc_SealingPot", "+{[VALUE]}% damage to a reaper below 25% HP"};
inline constexpr Term DESC_TRAP{"room_item_desc_Trap", "{[VALUE]}% chance to trap the attacker"};
inline constexpr Term DESC_TORCH{"room_item_desc_Torch", "Lights up the whole building"};
inline constexpr Term DESC_BED{"room_item_desc_Bed", "+{[VALUE]} gold every second while you sleep"};
inline constexpr Term DESC_ORE{"room_item_desc_Ore", "+{[VALUE]} gold every second"};

// ---- windows ----
inline constexpr Term TITLE_BUILD{"room_shop_title", "Build"};
inline constexpr Term TITLE_UPGRADE{"room_upgrade_title", "Upgrade"};
inline constexpr Term TITLE_REMOVE{"room_remove_title", "Remove"};
inline constexpr Term TITLE_RANDOM_ITEM{"room_random_item_title", "Pick a free item"};
inline constexpr Term LABEL_WATCH_AD{"room_upgrade_ad", "Free"};
inline constexpr Term LABEL_REMOVE{"room_remove_refund", "Refund"};
inline constexpr Term TAB_DEFENCE{"room_shop_tab_defence", "Defence"};
inline constexpr Term TAB_SUPPORT{"room_shop_tab_support", "Support"};
inline constexpr Term TAB_WARD{"room_shop_tab_ward", "Wards"};

// ---- ads and analytics ----
inline constexpr std::string_view AD_UPGRADE_ITEM = "upgrade_room_item";
inline constexpr std::string_view AD_RANDOM_ITEM = "get_random_room_item";
inline constexpr std::string_view ANALYTICS_MODE = "VessimSurvival";
inline constexpr std::string_view FORMAT_UPGRADE_ITEM_ID = "{0}_{1}";  // type name, level counted from 1

}  // namespace RoomItemRowTexts
