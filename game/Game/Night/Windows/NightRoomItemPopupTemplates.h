#pragma once
// The templates of the night room's item rows and shop windows: the build window with its tabs,
// the upgrade window, the removal window and the random-item offer.
#include <string_view>

#include "Records/RoomItemAsset.h"
#include "Records/RoomItemType.h"

class Popup;

namespace NightRoomItemPopupTemplates {

inline constexpr std::string_view PATH_ROW = "Popup/RoomItem/ILvRoomItem";
inline constexpr std::string_view PATH_ROW_AD = "Popup/RoomItem/ILvRoomItemAd";

// Fills the window's "ItemIcon" and "ItemName" with the record's picture and name.
void showItem(Popup* window, RoomItemType type, const RoomItemAssetPtr& asset);

// Each registers its templates once per process.
void registerRows();
void registerRoomItem();
void registerUpgradeItem();
void registerRemoveItem();
void registerGetRandomItem();

}  // namespace NightRoomItemPopupTemplates
