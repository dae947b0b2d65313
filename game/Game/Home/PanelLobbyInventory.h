#pragma once
// The hero page's gem inventory: the selected plan's gems as a grid of tiles, identical gems that follow
// each other stacked into one tile with a count, and the quick combine of runs of five gems.
#include <cstdint>
#include <string>
#include <vector>

#include "Popup/GemItems.h"
#include "Kestrum/UI/NotificationHolder.h"
#include "engine/core/Core.h"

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
