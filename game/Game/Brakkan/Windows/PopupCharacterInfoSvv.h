#pragma once
// The card of a Brakkan hero: its picture, name and talent text, arrows to the neighbours in the
// roster, and one action: select an owned or free hero, or buy it with diamonds. It slides in from
// the right when made.
#include <cstdint>
#include <string_view>

#include "Kestrum/UI/Popup.h"

namespace engine {
class Text;
class Image;
}  // namespace engine
struct CharacterInfoSvv;

class PopupCharacterInfoSvv : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupCharacterInfoSvv";
    static constexpr std::string_view FORMAT_PRICE = "{0}";
    static constexpr std::string_view TERM_NOT_ENOUGH_BISCUIT = "not_enough_biscuit";
    static constexpr float TOAST_SECONDS = 1.5f;
    static constexpr std::string_view ITEM_TYPE = "svv_hero";

    engine::Ref<engine::Transform> root;
    engine::Ref<engine::GameObject> buttonArrowRight, buttonArrowLeft, buttonDiamond, buttonBiscuit, buttonSelect;
    engine::Ref<engine::Text> textName, textEffect, textPriceDiamond, textPriceBiscuit;
    engine::Ref<engine::Image> imageCharacter;

    int32_t characterIndex() const { return characterIndex_; }
    const CharacterInfoSvv* playerInfo() const { return playerInfo_; }

    void setData(int32_t characterIndex);
    void onClickButtonArrowRight() { setData(characterIndex_ + 1); }
    void onClickButtonArrowLeft() { setData(characterIndex_ - 1); }
    void onClickButtonBuyWithDiamond();
    void onClickButtonBuyWithBiscuit();
    void onClickButtonSelect();

    static void registerTemplate();
    const char* typeName() const override { return "PopupCharacterInfoSvv"; }

protected:
    void start() override;

private:
    void showOwned();
    int32_t characterIndex_ = 0;
    const CharacterInfoSvv* playerInfo_ = nullptr;
};
