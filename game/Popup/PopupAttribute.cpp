/*
 * Lists the effects of the gems set in the lobby's gear, with gems of the same effect gathered in
 * one row. On awake the window walks the gear cards of the lobby panel, finds or makes a row for
 * each gem's effect and adds the gem to it. Once all gems are handed out, each row asks for a
 * single description of its whole list. A layout rebuild follows one frame after start.
 */
#include "Popup/PopupAttribute.h"

#include "Game/Home/GemItems.h"
#include "Game/Home/GemPanels.h"
#include "Helper/GemHelper.h"
#include "Helper/StageHelper.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Popup/PopupKit.h"
#include "engine/ui/Layout.h"

void ItemAttribute::addGemData(const GemData& gem) {
    listGemData.push_back(gem);
    // The row takes the effect of the gem added last, so callers must add only gems of one effect
    // to a row.
    gemEffect_ = gem.gemId.effect;
}

void ItemAttribute::updateUi() {
    std::vector<GemId> ids;
    ids.reserve(listGemData.size());
    for (const GemData& g : listGemData) ids.push_back(g.gemId);
    PopupKit::setText(textEffect, GemHelper::getGemDescription(StageHelper::selectingGameMode(), ids));
}

void PopupAttribute::awake() {
    listItem.clear();
    initUi();
}

void PopupAttribute::initUi() {
    PanelLobbyGear* panel = PanelLobbyGear::instance().get();
    engine::Transform* parent = layout.get();
    if (panel && parent) {
        // Needed before the instantiate below, which looks the row up by its template path;
        // repeated calls change nothing.
        ItemAttribute::registerTemplate();
        for (const engine::Ref<ItemGear>& card : panel->listItemGear) {
            if (!card) continue;
            for (const GemData& gem : card->listGemData) {
                if (gem.rawData == 0) continue;
                ItemAttribute* row = nullptr;
                // Rows stand in the order in which their effects first turn up. Gems with effects
                // A, B, A give two rows, the first holding two gems.
                for (const engine::Ref<ItemAttribute>& r : listItem)
                    if (r && r->gemEffect() == gem.gemId.effect) {
                        row = r.get();
                        break;
                    }
                if (!row) {
                    engine::GameObject* go = engine::Resources::instantiate(prefabItem, parent->gameObject());
                    row = go ? go->getComponent<ItemAttribute>() : nullptr;
                    if (!row) continue;
                    // Listing the row is what lets later gems of this effect find it; otherwise
                    // each would get a row of its own.
                    listItem.emplace_back(row);
                }
                row->addGemData(gem);
            }
        }
    }
    // Texts are set only now because a description covers all gems of a row, which may come from
    // several cards.
    for (const engine::Ref<ItemAttribute>& r : listItem)
        if (r) r->updateUi();
}

void PopupAttribute::start() { startRoutine(rebuildLayoutNextFrame()); }

engine::Routine PopupAttribute::rebuildLayoutNextFrame() {
    co_await engine::nextFrame();
    // The layout is looked up after the wait, as it may have been destroyed during that frame.
    if (engine::Transform* t = layout.get())
        if (auto* rt = engine::RectTransform::cast(t)) engine::LayoutRebuilder::forceRebuildLayoutImmediate(rt);
}

// ---- templates ----

namespace {

constexpr engine::Vector2 kPanel{960, 1400};
constexpr engine::Vector2 kRow{860, 110};

engine::GameObject* buildRow(engine::GameObject* parent) {
    engine::GameObject* root = UiBuild::element("ItemAttribute", parent, kRow);
    UiBuild::image(root, "UI/PanelLight")->setRaycastTarget(false);
    auto* row = root->addComponent<ItemAttribute>();
    row->textEffect = PopupKit::text("TextEffect", root, "", {kRow.x - 40, kRow.y - 10}, {0, 0}, 38);
    row->textEffect->setWrapping(true);
    return root;
}

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<PopupAttribute>(parent, kPanel, PopupKit::localizedOr("gem_attribute_title", "Gem effects"), &root);
    // The column is 1140 high: the panel's 1400 less 260.
    engine::GameObject* column = PopupKit::column(root, "Layout", {kRow.x, kPanel.y - 260}, {0, -60}, kRow.x, 14, true);
    window->layout = column->transform();
    return root;
}

}  // namespace

void ItemAttribute::registerTemplate() {
    // Asks the registry itself, since this runs at each opening of the window and not just at
    // startup.
    if (!engine::Resources::hasTemplate(std::string(TEMPLATE))) engine::Resources::registerTemplate(std::string(TEMPLATE), buildRow);
}

void PopupAttribute::registerTemplate() {
    if (!firstCall<&PopupAttribute::registerTemplate>()) return;
    PopupKit::registerWindow<PopupAttribute>(build);
}
