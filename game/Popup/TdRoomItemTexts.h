#pragma once
// The fixed texts of the tower-defence room's shop windows: what they say beyond the night shop's
// shared wording (the refrigerator's slow field, the economy tab, the destroyed door), the
// English names of the buildings, the ad placement ids and the analytics names.
#include <string_view>

#include "Records/TdRoomItemType.h"
#include "Popup/RoomItemRowTexts.h"

namespace TdRoomItemTexts {

using Term = RoomItemRowTexts::Term;

// The three numbers of the refrigerator's text, each written through this format first.
inline constexpr std::string_view FORMAT_REFRIG_NUMBER = "{0:0}";
inline constexpr Term DESC_REFRIG{"td_item_desc_Refrig",
                                  "Every {[VALUE3]}s, monsters nearby move {[VALUE]}% slower for {[VALUE2]}s"};
inline constexpr int32_t REFRIG_SLOW_PERCENT = 50;
inline constexpr int32_t REFRIG_SLOW_SECONDS = 6;
inline constexpr int32_t REFRIG_PERIOD_SECONDS = 10;
// The numbers the other buildings' texts show.
inline constexpr int32_t REPAIR_STATION_PERCENT = 2;
inline constexpr int32_t COMPASS_PERCENT = 20;
inline constexpr int32_t HOLY_WATER_PERCENT = 50;

inline constexpr Term TITLE_BUILD{"td_shop_title", "Build"};
inline constexpr Term TITLE_RANDOM_ITEM{"td_random_item_title", "Pick a free building"};
inline constexpr Term TAB_ECONOMY{"td_shop_tab_economy", "Economy"};
// Said when the paid upgrade of a destroyed door is refused.
inline constexpr Term DOOR_DESTROYED{"td_door_destroyed", "The door is destroyed"};
inline constexpr float TOAST_SECONDS = 1.5f;

// The English name of a building kind, shown while the language has no term for its record.
constexpr std::string_view englishName(TdRoomItemType type) {
    using T = TdRoomItemType;
    switch (type) {
        case T::Bed: return "Bed";
        case T::Door: return "Door";
        case T::Turret: return "Turret";
        case T::EnergyTower: return "Energy tower";
        case T::RepairStation: return "Repair station";
        case T::Compass: return "Compass";
        case T::Atm: return "ATM";
        case T::HolyWater: return "Holy water";
        case T::EBooster: return "Energy booster";
        case T::Refrig: return "Refrigerator";
        case T::OreCopper: return "Copper mine";
        case T::OreSilver: return "Silver mine";
        case T::OreGold: return "Gold mine";
        case T::OreDiamond: return "Diamond mine";
        case T::None: break;
    }
    return "";
}

inline constexpr std::string_view AD_UPGRADE_ITEM = "td_upgrade_item";
inline constexpr std::string_view AD_RANDOM_ITEM = "td_get_random_item";
inline constexpr std::string_view ANALYTICS_MODE = "TowerDefense";

}  // namespace TdRoomItemTexts
