#pragma once
// The card of a tower-defence hero: its picture, name and description, arrows to the neighbours in
// the hero table, and one action: select an owned or free hero, buy it with diamonds, or none for
// a sign-in hero not yet owned. It slides in from the right when made.
#include <cstdint>
#include <string_view>

#include "Kestrum/UI/Popup.h"

namespace engine {
class Text;
class Image;
}  // namespace engine
struct CharacterInfoVc;

class PopupCharacterInfoTd : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupCharacterInfoTd";
    static constexpr std::string_view FORMAT_PRICE = "{0}";
    static constexpr std::string_view ITEM_TYPE = "td_hero";

    engine::Ref<engine::Transform> root;
    engine::Ref<engine::GameObject> buttonArrowRight, buttonArrowLeft;
    engine::Ref<engine::Text> textName, textEffect;
    engine::Ref<engine::Image> imageCharacter;
    engine::Ref<engine::GameObject> buttonDiamond, buttonBiscuit, buttonSelect;
    engine::Ref<engine::Text> textPriceDiamond, textPriceBiscuit;
    int32_t characterIndex = 0;
    const CharacterInfoVc* characterInfo = nullptr;

    void setData(int32_t index);
    void onClickButtonArrowLeft() { setData(characterIndex - 1); }
    void onClickButtonArrowRight() { setData(characterIndex + 1); }
    void onClickButtonSelect();
    void onClickButtonBuyWithDiamond();
    // Shows exactly the given button of the three, or none of them.
    void setActiveButton(const engine::GameObject* button);

    static void registerTemplate();
    const char* typeName() const override { return "PopupCharacterInfoTd"; }

protected:
    void start() override;
};
