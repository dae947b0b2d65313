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

#include "Game/Home/GearCard.h"
#include "Game/Home/GemItems.h"
#include "Kestrum/UI/NotificationHolder.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class PanelLobbyInventory : public engine::Behaviour, public NotificationHolder {
public:
    std::string itemTemplate{ItemGemInventory::TEMPLATE};
    engine::Ref<engine::Transform> layoutInventory;
    std::vector<engine::Ref<ItemGemInventory>> itemGemInventoryPooler;  // idle tiles
    std::vector<engine::Ref<ItemGemInventory>> listItemShown;
    std::vector<std::vector<GemData>> listCombineGroup;
    // Shown while the inventory holds no gem: where gems come from.
    engine::Ref<engine::GameObject> textEmpty;

    static engine::Ref<PanelLobbyInventory>& instance();
    // Runs of five eligible gems of one grade and one gear, in inventory order: Mythic and locked
    // gems are passed over without breaking a run; another grade or gear starts the run again.
    static std::vector<std::vector<GemData>> buildCombineGroups(const std::vector<int32_t>& inventory);

    void updateUiGemInventory();
    void refreshNotification() override;
    bool hasNotification() override { return !listCombineGroup.empty(); }
    bool isNotificationEnabled() override { return true; }
    void onClickButtonQuickCombine();

    const char* typeName() const override { return "PanelLobbyInventory"; }

protected:
    void awake() override;
    void onDestroy() override;
};

class PanelLobbyGear : public engine::Behaviour, public EventListener<OnGearUpgradeEvent> {
public:
    std::vector<engine::Ref<ItemGear>> listItemGear;
    engine::Ref<engine::Text> textPowerPoint;

    static engine::Ref<PanelLobbyGear>& instance();

    void updateUiGear();
    void onClickButtonQuickUpgrade();
    // The card of a gear piece, or none.
    ItemGear* itemGearOf(GearType type) const;
    void OnEvent(OnGearUpgradeEvent) override { updateUiGear(); }

    const char* typeName() const override { return "PanelLobbyGear"; }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
};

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
