#pragma once
// What the shop windows of both rooms (night and tower defence) share: taps held while a window
// closes (so a second tap never pays twice), the picture and name of the item a window is about,
// the build window's rows by tab and its tab switch, and the template pieces both rooms' windows
// are built from. Each room's own templates (NightRoomItemPopupTemplates,
// TdRoomItemPopupTemplates) put these together with its rows and windows.
#include <string>
#include <string_view>
#include <vector>

#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/UI/ButtonItemPrice.h"
#include "Kestrum/UI/Popup.h"
#include "Kestrum/UI/UiBuild.h"
#include "Popup/PopupKit.h"
#include "Popup/RoomItemRowTexts.h"
#include "engine/core/Core.h"
#include "engine/ui/Button.h"

class ItemNode;
namespace engine {
class Image;
class Text;
}  // namespace engine

class RoomItemRowBase;

namespace RoomItemPopupTemplates {

inline constexpr float ROW_WIDTH = 920;
inline constexpr float ROW_HEIGHT = 165;

// The window takes taps again when it opens and stops taking them when its close starts.
void holdTaps(Popup* window, PopupState state);
// Fills the window's "ItemIcon" and "ItemName" with the record's picture and name.
void showItem(Popup* window, const std::string& sprite, const std::string& name);

// ---- the build windows ----
// One row of template `prefab` per kind of each tab, under that tab's layout, filled with
// `assetOf(kind)` and the paid action `onPaid(kind)`; the rows in tab order.
template <class Row, class Tab, class AssetOf, class OnPaid>
std::vector<engine::Ref<Row>> buildTabRows(const std::string& prefab, const std::vector<Tab>& tabs,
                                           const std::vector<engine::Ref<engine::Transform>>& layouts, AssetOf assetOf,
                                           OnPaid onPaid) {
    std::vector<engine::Ref<Row>> rows;
    for (size_t i = 0; i < tabs.size(); ++i) {
        engine::Transform* layout = i < layouts.size() ? layouts[i].get() : nullptr;
        if (!layout) continue;
        for (const auto type : tabs[i].listType) {
            engine::GameObject* go = engine::Resources::instantiate(prefab, layout->gameObject());
            Row* row = go ? go->getComponent<Row>() : nullptr;
            if (!row) continue;
            row->setData(type, assetOf(type), [onPaid, type] { onPaid(type); }, false);
            rows.emplace_back(row);
        }
    }
    return rows;
}
// The row of kind `type`, or none.
template <class Row, class Kind>
Row* rowOfKind(const std::vector<engine::Ref<Row>>& rows, Kind type) {
    for (const engine::Ref<Row>& row : rows)
        if (row && row->itemType == type) return row.get();
    return nullptr;
}
// Tab `index` selected: its node in the selected look, its layout the only one shown.
void showTab(int32_t index, const std::vector<engine::Ref<ItemNode>>& nodes,
             const std::vector<engine::Ref<engine::Transform>>& layouts);

// A wrapping, left-aligned label.
engine::Text* leftText(const std::string& name, engine::GameObject* parent, engine::Vector2 size, engine::Vector2 pos,
                       float fontSize, engine::Color colour, bool bold);
// A price button: its currency pictures and price labels, tinted with the button's state.
ButtonItemPrice* priceButton(const std::string& name, engine::GameObject* row, std::string_view sprite, bool gold,
                             bool energy, engine::Vector2 pos);
// What every shop row shows, built under `go`: icon, name, description, a hidden limit label and
// the three price buttons, the gold one shown (as a row is before its prices are known). The
// caller wires the buttons to its row.
struct RowParts {
    engine::Image* icon = nullptr;
    engine::Text* textName = nullptr;
    engine::Text* textEffect = nullptr;
    engine::Text* textLimit = nullptr;
    ButtonItemPrice* buttonBuyGold = nullptr;
    ButtonItemPrice* buttonBuyEnergy = nullptr;
    ButtonItemPrice* buttonBuyGoldEnergy = nullptr;
};
RowParts buildRowParts(engine::GameObject* go, std::string_view buttonSprite);

// A row of class Row on `go`: the row background, the component, the parts above handed to it and
// its three price buttons bound to its onClickButtonBuy.
template <class Row>
Row* rowParts(engine::GameObject* go, std::string_view buttonSprite) {
    UiBuild::image(go, "shop/row");
    auto* row = go->addComponent<Row>();
    const RowParts parts = buildRowParts(go, buttonSprite);
    row->icon = parts.icon;
    row->textName = parts.textName;
    row->textEffect = parts.textEffect;
    row->textLimit = parts.textLimit;
    row->buttonBuyGold = parts.buttonBuyGold;
    row->buttonBuyEnergy = parts.buttonBuyEnergy;
    row->buttonBuyGoldEnergy = parts.buttonBuyGoldEnergy;
    engine::Ref<Row> ref(row);
    for (ButtonItemPrice* b : {parts.buttonBuyGold, parts.buttonBuyEnergy, parts.buttonBuyGoldEnergy})
        b->button->onClick().add([ref] {
            if (Row* r = ref.get()) r->onClickButtonBuy();
        });
    return row;
}

// ---- pieces of both rooms' windows ----
std::string term(const RoomItemRowTexts::Term& t);

// The watch-ad button of an ad row, built hidden where the price buttons stand.
ButtonText* watchAdButton(engine::GameObject* row);
// An ad row of class Row (a row with `buttonWatchAd` and `onClickButtonWatchAd`).
template <class Row>
engine::GameObject* adRow(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = UiBuild::element(name, parent, {ROW_WIDTH, ROW_HEIGHT});
    auto* row = rowParts<Row>(go, "UI/ButtonGreen");
    ButtonText* ad = watchAdButton(go);
    row->buttonWatchAd = ad;
    engine::Ref<Row> ref(row);
    ad->onClick().add([ref] {
        if (Row* r = ref.get()) r->onClickButtonWatchAd();
    });
    return go;
}

// The removal row of a window, of class Row: a fixed name and red refund buttons that remove.
void dressRemoveRow(RoomItemRowBase& row);
template <class Row>
Row* removeRow(engine::GameObject* parent, engine::Vector2 pos) {
    engine::GameObject* go = UiBuild::element("ILvItemRemove", parent, {ROW_WIDTH, ROW_HEIGHT}, pos);
    auto* row = rowParts<Row>(go, "UI/ButtonRed");
    dressRemoveRow(*row);
    return row;
}

// One tab of a build window: its label, icon and kinds in row order.
template <class Kind>
struct ShopTab {
    RoomItemRowTexts::Term label;
    std::string_view icon;
    std::vector<Kind> kinds;
};
// Where a room's tabs stand: their width, the first one's x and the step to the next, and inside
// a tab the icon's x and the label's width.
struct TabLook {
    float width;
    float firstX;
    float step;
    float iconX;
    float labelWidth;
};
// A tab's parts: its selected/normal node, icon, button and the column its rows go into.
struct TabParts {
    ItemNode* node = nullptr;
    engine::Image* icon = nullptr;
    engine::Button* button = nullptr;
    engine::GameObject* layout = nullptr;
};
TabParts buildTab(engine::GameObject* root, size_t index, const TabLook& look, std::string_view icon, const std::string& label);
// The tabs of a build window of class Window, each bound to its onClickTab and entered in its
// lists; the tabs' icons, in tab order.
template <class Window, class Kind>
std::vector<engine::Image*> addTabs(Window* window, engine::GameObject* root, const TabLook& look,
                                    const std::vector<ShopTab<Kind>>& tabs) {
    std::vector<engine::Image*> icons;
    for (size_t i = 0; i < tabs.size(); ++i) {
        const TabParts tab = buildTab(root, i, look, tabs[i].icon, term(tabs[i].label));
        engine::Ref<Window> ref(window);
        const auto index = static_cast<int32_t>(i);
        tab.button->onClick().add([ref, index] {
            if (Window* w = ref.get()) w->onClickTab(index);
        });
        window->listTabItemTypes.push_back({tabs[i].kinds});
        window->listLayoutTab.emplace_back(tab.layout->transform());
        window->listNodeTab.emplace_back(tab.node);
        icons.push_back(tab.icon);
    }
    return icons;
}

inline constexpr engine::Vector2 SHOP_PANEL{1000, 1680};

// The upgrade window of class Window: its rows' templates, their column and the removal row made
// by `makeRemoveRow(parent, position)` in it.
template <class Window, class MakeRemoveRow>
Window* upgradeWindow(engine::GameObject* parent, std::string_view rowPath, std::string_view adRowPath,
                      MakeRemoveRow makeRemoveRow, engine::GameObject** root) {
    constexpr engine::Vector2 panel{1000, 920};
    auto* window = PopupKit::titledWindow<Window>(parent, panel, term(RoomItemRowTexts::TITLE_UPGRADE), root);
    window->prefabItem = std::string(rowPath);
    window->prefabItemAd = std::string(adRowPath);
    engine::GameObject* layout = PopupKit::column(*root, "Layout", {ROW_WIDTH + 20, 600}, {0, -40}, ROW_WIDTH, 24, false);
    window->layout = layout->transform();
    window->iLvItemRemove = makeRemoveRow(layout, {0, 0});
    return window;
}

// The removal window of class Window: the item's picture (until the window names one,
// `iconSprite`) and name over the removal row made by `makeRemoveRow`.
template <class Window, class MakeRemoveRow>
engine::GameObject* removeWindow(engine::GameObject* parent, std::string_view iconSprite, MakeRemoveRow makeRemoveRow) {
    constexpr engine::Vector2 panel{1000, 760};
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<Window>(parent, panel, term(RoomItemRowTexts::TITLE_REMOVE), &root);
    PopupKit::picture("ItemIcon", root, iconSprite, {160, 160}, {0, 150});
    PopupKit::text("ItemName", root, "", {800, 70}, {0, 30}, 46, UiBuild::textColor(), true);
    window->iLvItemRemove = makeRemoveRow(root, {0, -170});
    return root;
}

// The free-item offer of class Window: three choices of class Choice, each with a picture (until
// the window fills it, `iconSprite`), a name and the ad mark.
template <class Window, class Choice>
engine::GameObject* randomItemWindow(engine::GameObject* parent, const RoomItemRowTexts::Term& title,
                                     std::string_view iconSprite) {
    constexpr engine::Vector2 panel{1000, 800};
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::windowRoot<Window>(parent, panel, &root);
    PopupKit::title(root, term(title), panel.y / 2 - 80, panel.x - 120);
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* go = UiBuild::element("Choice" + std::to_string(i), root, {290, 440}, {-315.f + 315.f * i, -60});
        engine::Image* back = UiBuild::image(go, "shop/choice");
        auto* choice = go->addComponent<Choice>();
        choice->icon = PopupKit::picture("Icon", go, iconSprite, {170, 170}, {0, 60});
        choice->textName = PopupKit::text("TextName", go, "", {270, 110}, {0, -110}, 38, UiBuild::textColor(), true);
        choice->iconAd = PopupKit::picture("IconAd", go, "UI/Ad", {96, 64}, {90, 180})->gameObject();
        auto* button = go->addComponent<engine::Button>();
        button->setTargetGraphic(back);
        engine::Ref<Choice> ref(choice);
        button->onClick().add([ref] {
            if (Choice* c = ref.get()) c->onClick();
        });
        window->listUiItem.emplace_back(choice);
    }
    return root;
}

// Registers the window W's template once per process.
template <class W>
void registerOnce(engine::GameObject* (*build)(engine::GameObject*)) {
    if (!firstCall<&registerOnce<W>>()) return;
    PopupKit::registerWindow<W>(build);
}

}  // namespace RoomItemPopupTemplates
