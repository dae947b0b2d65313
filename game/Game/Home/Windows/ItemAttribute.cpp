/*
 * Builds the rows of the attribute window and turns a row's gems into one text. Gems are gathered
 * with addGemData, and updateUi then describes them together for the mode selected at that moment.
 */
#include "Game/Home/Windows/ItemAttribute.h"

#include "Helper/GemHelper.h"
#include "Helper/StageHelper.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Game/Home/Windows/PopupAttribute.h"
#include "Popup/PopupKit.h"
#include "engine/ui/Layout.h"

namespace {

engine::GameObject* buildRow(engine::GameObject* parent) {
    engine::GameObject* root = UiBuild::element("ItemAttribute", parent, ItemAttribute::SIZE);
    // The panel is no raycast target, so it doesn't take taps or drags from what lies around it.
    UiBuild::image(root, "UI/PanelLight")->setRaycastTarget(false);
    auto* row = root->addComponent<ItemAttribute>();
    row->textEffect = PopupKit::text("TextEffect", root, "", {ItemAttribute::SIZE.x - 40, ItemAttribute::SIZE.y - 10}, {0, 0}, 38);
    row->textEffect->setWrapping(true);
    return root;
}

}  // namespace

void ItemAttribute::addGemData(const GemData& gem) {
    listGemData.push_back(gem);
    // The latest gem decides the row's effect; until one is added it stays None.
    gemEffect_ = gem.gemId.effect;
}

void ItemAttribute::updateUi() {
    std::vector<GemId> ids;
    ids.reserve(listGemData.size());
    for (const GemData& g : listGemData) ids.push_back(g.gemId);
    PopupKit::setText(textEffect, GemHelper::getGemDescription(StageHelper::selectingGameMode(), ids));
}

void ItemAttribute::registerTemplate() {
    // Asking first makes repeated calls harmless: the builder is registered once under this name.
    if (!engine::Resources::hasTemplate(std::string(TEMPLATE))) engine::Resources::registerTemplate(std::string(TEMPLATE), buildRow);
}
