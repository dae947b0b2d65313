#pragma once
// The two gem panels of the hero page. The inventory panel shows the gems of the selected plan as a
// grid of tiles, identical gems that follow each other stacked into one tile with a count, and
// offers the quick combine of runs of five gems; the gear panel shows the six gear cards and the
// power point, and upgrades every piece as far as the balances allow.
//
// The hero page places them with GemPanels::buildInventory and GemPanels::buildGear; windows that
// change gems or gear redraw the live panels with GemPanels::refresh.
#include <cstdint>
#include <string>
#include <vector>

#include "Popup/GemItems.h"
#include "Game/Home/ItemGear.h"
#include "Game/Home/PanelLobbyGear.h"
#include "Game/Home/PanelLobbyInventory.h"
#include "Kestrum/UI/NotificationHolder.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

namespace GemPanels {

// The panels at full page width; the page stretches the inventory to the height it has left.
inline constexpr engine::Vector2 INVENTORY_SIZE{1040, 560};
inline constexpr engine::Vector2 GEAR_SIZE{1040, 360};
inline constexpr engine::Vector2 GEAR_CARD{158, 220};
inline constexpr float INVENTORY_CELL = 170;
inline constexpr float INVENTORY_SPACING = 24;
inline constexpr int32_t INVENTORY_COLUMNS = 5;

// The inventory panel (grid, quick-combine button) as a new child of `parent`.
PanelLobbyInventory* buildInventory(engine::GameObject* parent);
// The gear panel (six cards, power point, quick-upgrade button) as a new child of `parent`.
PanelLobbyGear* buildGear(engine::GameObject* parent);
// Redraws the live panels after a gem or gear change.
void refresh();

}  // namespace GemPanels
