#pragma once
// The templates of the night room's item rows and shop windows, and the few things the windows
// share about their look: taps held while a window closes (so a second tap never pays twice) and
// the picture and name of the item a window is about.
#include <string>
#include <string_view>

#include "Game/RoomItemAsset.h"
#include "Game/RoomItemType.h"
#include "Kestrum/UI/ButtonItemPrice.h"
#include "Kestrum/UI/Popup.h"
#include "Kestrum/UI/UiBuild.h"
#include "engine/core/Core.h"
#include "engine/ui/Button.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace RoomItemPopupTemplates {

inline constexpr std::string_view PATH_ROW = "Popup/RoomItem/ILvRoomItem";
inline constexpr std::string_view PATH_ROW_AD = "Popup/RoomItem/ILvRoomItemAd";
inline constexpr float ROW_WIDTH = 920;
inline constexpr float ROW_HEIGHT = 165;

// The window takes taps again when it opens and stops taking them when its close starts.
void holdTaps(Popup* window, PopupState state);
// Fills the window's "ItemIcon" and "ItemName" with the record's picture and name.
void showItem(Popup* window, RoomItemType type, const RoomItemAssetPtr& asset);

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

// Each registers its templates once per process.
void registerRows();
void registerRoomItem();
void registerUpgradeItem();
void registerRemoveItem();
void registerGetRandomItem();

}  // namespace RoomItemPopupTemplates
