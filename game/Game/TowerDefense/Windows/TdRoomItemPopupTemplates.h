#pragma once
// The templates of the tower-defence room's shop windows and their offers: the build window with
// its tabs, the upgrade window, the removal window and the random-building offer.
#include <string_view>

namespace TdRoomItemPopupTemplates {

inline constexpr std::string_view PATH_ITEM = "Popup/TdRoomItem/ILvTdRoomItem";
inline constexpr std::string_view PATH_ITEM_AD = "Popup/TdRoomItem/ILvTdRoomItemAd";

// Each registers its templates once per process.
void registerItems();
void registerTdRoomItem();
void registerUpgradeTdItem();
void registerRemoveTdItem();
void registerGetRandomTdItem();

}  // namespace TdRoomItemPopupTemplates
