/*
 * Builds the summed gem effect list from the gear cards of the lobby panel. On awake it walks the
 * gems of each card, finds or creates the row of the gem's effect and adds the gem to it, then
 * refreshes the rows. The layout is rebuilt one frame after start. Without a gear panel or a
 * layout parent the list stays empty.
 */
#include "Game/Home/Windows/PopupAttribute.h"

#include "Popup/GemItems.h"
#include "Game/Home/GemPanels.h"
#include "Helper/GemHelper.h"
#include "Helper/StageHelper.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Popup/PopupKit.h"
#include "engine/ui/Layout.h"

void PopupAttribute::awake() {
    listItem.clear();
    initUi();
}

void PopupAttribute::initUi() {
    PanelLobbyGear* panel = PanelLobbyGear::instance().get();
    engine::Transform* parent = layout.get();
    if (panel && parent) {
        // Comes before the instantiate below, which asks for the row by its template name.
        ItemAttribute::registerTemplate();
        for (const engine::Ref<ItemGear>& card : panel->listItemGear) {
            if (!card) continue;
            for (const GemData& gem : card->listGemData) {
                // A rawData of 0 marks a slot without a gem.
                if (gem.rawData == 0) continue;
                ItemAttribute* row = nullptr;
                // Rows are matched by effect, not by gem: two gems of one effect and one of
                // another give two rows.
                for (const engine::Ref<ItemAttribute>& r : listItem)
                    if (r && r->gemEffect() == gem.gemId.effect) {
                        row = r.get();
                        break;
                    }
                if (!row) {
                    engine::GameObject* go = engine::Resources::instantiate(prefabItem, parent->gameObject());
                    row = go ? go->getComponent<ItemAttribute>() : nullptr;
                    // Without a row the gem is skipped and the rest still count.
                    if (!row) continue;
                    listItem.emplace_back(row);
                }
                row->addGemData(gem);
            }
        }
    }
    // Refreshed only after the last card, when each row holds its full set of gems.
    for (const engine::Ref<ItemAttribute>& r : listItem)
        if (r) r->updateUi();
}

void PopupAttribute::start() { startRoutine(rebuildLayoutNextFrame()); }

engine::Routine PopupAttribute::rebuildLayoutNextFrame() {
    co_await engine::nextFrame();
    if (engine::Transform* t = layout.get())
        if (auto* rt = engine::RectTransform::cast(t)) engine::LayoutRebuilder::forceRebuildLayoutImmediate(rt);
}

// ---- templates ----

namespace {

constexpr engine::Vector2 kPanel{960, 1400};

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<PopupAttribute>(parent, kPanel, PopupKit::localizedOr("gem_attribute_title", "Gem effects"), &root);
    engine::GameObject* column = PopupKit::column(root, "Layout", {ItemAttribute::SIZE.x, kPanel.y - 260}, {0, -60}, ItemAttribute::SIZE.x, 14, true);
    window->layout = column->transform();
    return root;
}

}  // namespace

void PopupAttribute::registerTemplate() {
    if (!firstCall<&PopupAttribute::registerTemplate>()) return;
    PopupKit::registerWindow<PopupAttribute>(build);
}
