/*
 * Fills the tower-defence hero list once, at start, and defines the item it is filled with.
 * start() registers buildItem under the template path, then instantiates that path for each table
 * entry and hands the entry to the new item. Registration has to come first, because the instances
 * are made by path.
 */
#include "Game/Home/PanelCharacterTd.h"

#include <algorithm>

#include "Helper/CharacterHelperTd.h"
#include "Helper/CurrencyType.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/TUtils.h"
#include "engine/core/Resources.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void PanelCharacterTd::start() {
    engine::Transform* parent = characterLayout.get();
    if (!parent) return;
    registerTemplate();
    const auto& table = CharacterHelperTd::listCharacter();
    for (size_t i = 0; i < table.size(); ++i) {
        engine::GameObject* go = engine::Resources::instantiate(prefabItemCharacter, parent->gameObject());
        auto* item = go ? go->getComponent<ILvPanelCharacterTd>() : nullptr;
        if (!item) continue;
        // The index can't pass the last child. If an earlier item was skipped, i may be 3 with
        // three children in the layout, and the item then goes to 2.
        go->transform()->setSiblingIndex(static_cast<int32_t>(std::min<size_t>(i, static_cast<size_t>(parent->childCount() - 1))));
        // Passes the address of the table's own entry, so table must stay a reference: a pointer
        // into a local copy would dangle after this method.
        item->setData(&table[i]);
    }
}

// ---- Template ----

namespace {

constexpr float kCell = 100;

// Builds one item with its parts wired but no hero set. The portrait is 100 high and raised by 20,
// so it spans -30 to 70 in the 140 high item and leaves the strip below for the mark and the
// price.
engine::GameObject* buildItem(engine::GameObject* parent) {
    engine::GameObject* go = UiBuild::element("ILvPanelCharacterTd", parent, {kCell, kCell + 40});
    auto* item = go->addComponent<ILvPanelCharacterTd>();
    engine::GameObject* portrait = UiBuild::element("ImageCharacter", go, {kCell, kCell}, {0, 20});
    item->imageCharacter = UiBuild::image(portrait, "Icons/Hero/2");
    engine::GameObject* mark = UiBuild::element("NodeActive", go, {kCell, 12}, {0, -kCell / 2 + 8});
    engine::GameObject* on = UiBuild::stretched("On", mark);
    UiBuild::image(on, "UI/White", engine::Palette::get("buttonPrimary"), false)->setRaycastTarget(false);
    auto* node = mark->addComponent<ItemNode>();
    node->itemPositive = on;
    item->nodeActive = node;
    engine::GameObject* price = UiBuild::element("GroupPrice", go, {kCell, 40}, {0, -kCell / 2 - 16});
    item->groupPrice = price;
    UiBuild::LabelStyle small;
    small.size = 26;
    small.bold = true;
    small.color = engine::Color::white();
    engine::GameObject* signIn = UiBuild::element("GroupPriceSignIn", price, {kCell, 40});
    UiBuild::image(signIn, "UI/ButtonGrey")->setRaycastTarget(false);
    UiBuild::label("Text", signIn, "Sign-in", {kCell, 40}, {0, 0}, small);
    item->groupPriceSignIn = signIn;
    engine::GameObject* diamond = UiBuild::element("GroupPriceDiamond", price, {kCell, 40});
    UiBuild::image(diamond, "UI/ButtonOrange")->setRaycastTarget(false);
    item->textDiamondAmount = UiBuild::label("TextDiamondAmount", diamond, "", {kCell, 40}, {0, 0}, small);
    item->groupPriceDiamond = diamond;
    engine::GameObject* biscuit = UiBuild::element("GroupPriceBiscuit", price, {kCell, 40});
    item->textBiscuitAmount = UiBuild::label("TextBiscuitAmount", biscuit, "", {kCell, 40}, {0, 0}, small);
    item->groupPriceBiscuit = biscuit;
    // The three price forms share one place, so they start hidden and don't cover each other
    // before the item has data.
    signIn->setActive(false);
    diamond->setActive(false);
    biscuit->setActive(false);
    // The tap holds a Ref and checks it on each click, so a click after the item is gone does
    // nothing.
    engine::Ref<ILvPanelCharacterTd> ref(item);
    go->addComponent<engine::Button>()->onClick().add([ref] {
        if (ILvPanelCharacterTd* i = ref.get()) i->onClick();
    });
    return go;
}

}  // namespace

// firstCall lets just the first call through, so several panels can start without registering the
// path twice.
void PanelCharacterTd::registerTemplate() {
    if (!firstCall<&PanelCharacterTd::registerTemplate>()) return;
    engine::Resources::registerTemplate(std::string(ILvPanelCharacterTd::PATH_TEMPLATE), buildItem);
}
