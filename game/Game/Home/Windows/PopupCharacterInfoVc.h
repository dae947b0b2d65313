#pragma once
// The night card of a hero of the hero list: its animated preview, name and night description,
// arrows to the neighbours in the list, and one action: select a free or owned hero, or buy it
// with diamonds (a sign-in hero shows no action until it is owned). It springs in from half the
// screen's width when made.
#include <cstdint>
#include <string_view>

#include "Kestrum/UI/Popup.h"
#include "engine/ui/Text.h"

struct HeroAsset;

class PopupCharacterInfoVc : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupCharacterInfoVc";

    engine::Ref<engine::Transform> root;
    engine::Ref<engine::GameObject> buttonArrowRight;
    engine::Ref<engine::GameObject> buttonArrowLeft;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textEffect;
    engine::Ref<engine::GameObject> buttonDiamond;
    engine::Ref<engine::GameObject> buttonSelect;
    engine::Ref<engine::Text> textPriceDiamond;
    engine::Ref<engine::Transform> heroPreviewContainer;
    engine::Ref<engine::GameObject> heroPreview;

    int32_t characterIndex() const { return characterIndex_; }
    // The shown hero's record, or none when the hero list is empty.
    const HeroAsset* heroAsset() const;

    // An index outside the list shows its nearest end.
    void setData(int32_t index);
    void onClickButtonArrowLeft() { setData(characterIndex_ - 1); }
    void onClickButtonArrowRight() { setData(characterIndex_ + 1); }
    void onClickButtonSelect();
    void onClickButtonBuyWithDiamond();
    // Shows `button` (one of the two action buttons) and hides the other; none hides both.
    void setActiveButton(engine::GameObject* button);

    static void registerTemplate();
    const char* typeName() const override { return "PopupCharacterInfoVc"; }

protected:
    void start() override;

private:
    void rebuildPreview(int32_t heroId);
    int32_t characterIndex_ = 0;
};
