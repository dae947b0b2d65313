/*
 * Turns the selected plan's list of gem ids into a grid of pooled, stacked tiles and finds the
 * groups of five that can be combined. Both take one pass over the list and compare a gem only
 * with the last one taken, so they depend on the order in which GemHelper returns the ids. The
 * groups in listCombineGroup drive the red dot and go to the combine popup, along with a callback
 * that redraws the grid.
 */
#include "Game/Home/PanelLobbyInventory.h"

#include <array>

#include "Game/Home/GemPanels.h"
#include "Helper/GameToast.h"
#include "Helper/GearHelper.h"
#include "Helper/GemHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/NotificationNode.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/EventRegister.h"
#include "Kestrum/Utility/UiHelper.h"
#include "Popup/PopupKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace {

constexpr float kNothingToCombineSeconds = 1.5f;

}  // namespace

engine::Ref<PanelLobbyInventory>& PanelLobbyInventory::instance() {
    static engine::Ref<PanelLobbyInventory> panel;
    return panel;
}

void PanelLobbyInventory::awake() {
    itemGemInventoryPooler.clear();
    instance() = engine::Ref<PanelLobbyInventory>(this);
}

void PanelLobbyInventory::onDestroy() {
    // A newer panel may have taken the slot in awake(), so only the registered one clears it.
    if (instance().get() == this) instance() = {};
}

void PanelLobbyInventory::updateUiGemInventory() {
    for (engine::Ref<ItemGemInventory>& shown : listItemShown) {
        if (!shown) continue;
        shown->gameObject()->setActive(false);
        itemGemInventoryPooler.push_back(shown);
    }
    listItemShown.clear();
    engine::Transform* grid = layoutInventory.get();
    for (int32_t id : GemHelper::listCurrentInventoryGem()) {
        // Stacks only onto the last tile: ids 7, 7, 9, 7 give three tiles, the first holding two.
        if (!listItemShown.empty() && listItemShown.back() && listItemShown.back()->gemData().rawData == id) {
            listItemShown.back()->addCount(1);
            continue;
        }
        ItemGemInventory* item = nullptr;
        // A pooled Ref can be empty if its tile was destroyed, so the loop drops such entries
        // until it finds a live tile or runs out.
        while (!item && !itemGemInventoryPooler.empty()) {
            item = itemGemInventoryPooler.back().get();
            itemGemInventoryPooler.pop_back();
        }
        if (item) {
            // A reused tile keeps its old place among the children; moving it last makes the grid
            // follow the inventory order.
            item->transform()->setAsLastSibling();
            item->gameObject()->setActive(true);
        } else {
            ItemGemInventory::registerTemplate();
            engine::GameObject* go = grid ? engine::Resources::instantiate(itemTemplate, grid->gameObject()) : nullptr;
            item = go ? go->getComponent<ItemGemInventory>() : nullptr;
            if (!item) continue;
        }
        item->setData(GemData::fromRawData(id));
        listItemShown.emplace_back(item);
    }
    ItemGemInventory::hideCurrentFrameSelected();
    if (engine::GameObject* hint = textEmpty.get()) hint->setActive(listItemShown.empty());
}

std::vector<std::vector<GemData>> PanelLobbyInventory::buildCombineGroups(const std::vector<int32_t>& inventory) {
    std::vector<std::vector<GemData>> groups;
    for (int32_t id : inventory) {
        GemData gem = GemData::fromRawData(id);
        if (gem.gemId.grade == GemGrade::Mythic || GemHelper::isGemLocked(id)) continue;
        // Only the last group can be unfinished. With eligible gems A A A B B B B B, the first B
        // empties the group and the five Bs fill it, so one group results and the As are dropped.
        // A sixth B would open a second group, which is removed at the end for being short.
        if (groups.empty() || groups.back().size() >= 5) groups.emplace_back();
        std::vector<GemData>& working = groups.back();
        if (!working.empty() &&
            (working.back().gemId.grade != gem.gemId.grade || working.back().gemId.gear != gem.gemId.gear))
            working.clear();
        working.push_back(std::move(gem));
    }
    if (!groups.empty() && groups.back().size() <= 4) groups.pop_back();
    return groups;
}

void PanelLobbyInventory::refreshNotification() { listCombineGroup = buildCombineGroups(GemHelper::listCurrentInventoryGem()); }

void PanelLobbyInventory::onClickButtonQuickCombine() {
    updateUiGemInventory();
    // A plan switch or a lock since the last red-dot refresh changes the runs: take them afresh.
    refreshNotification();
    if (listCombineGroup.empty()) {
        GameToast::show(PopupKit::localizedOr("gem_nothing_to_combine", "No five matching gems to combine"),
                        kNothingToCombineSeconds);
        return;
    }
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!canvas) return;
    engine::Ref<PanelLobbyInventory> self(this);
    canvas->showPopupCombineGem(listCombineGroup, [self] {
        if (self) self->updateUiGemInventory();
    });
}
