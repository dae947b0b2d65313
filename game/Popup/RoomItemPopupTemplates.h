#pragma once
// The templates of the night room's item rows and shop windows, and the few things the windows
// share about their look: taps held while a window closes (so a second tap never pays twice) and
// the picture and name of the item a window is about.
#include <string_view>

#include "Game/RoomItemAsset.h"
#include "Game/RoomItemType.h"
#include "Kestrum/UI/Popup.h"

namespace RoomItemPopupTemplates {

inline constexpr std::string_view PATH_ROW = "Popup/RoomItem/ILvRoomItem";
inline constexpr std::string_view PATH_ROW_AD = "Popup/RoomItem/ILvRoomItemAd";
inline constexpr float ROW_WIDTH = 920;
inline constexpr float ROW_HEIGHT = 165;

// The window takes taps again when it opens and stops taking them when its close starts.
void holdTaps(Popup* window, PopupState state);
// Fills the window's "ItemIcon" and "ItemName" with the record's picture and name.
void showItem(Popup* window, RoomItemType type, const RoomItemAssetPtr& asset);

// Each registers its templates once per process.
void registerRows();
void registerRoomItem();
void registerUpgradeItem();
void registerRemoveItem();
void registerGetRandomItem();

}  // namespace RoomItemPopupTemplates
