#pragma once
// The offer of the ready window: play this night with a lent hero in return for a rewarded ad. Get
// watches the ad and, once it has paid, closes and runs the get answer; close runs the decline
// answer once the window has closed. Either answer runs once. The back key does nothing on it.
#include <functional>
#include <string_view>

#include "Helper/HeroAsset.h"
#include "Kestrum/UI/Popup.h"
#include "engine/ui/Text.h"

class PopupTryCharacter : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupTryCharacter";
    static constexpr std::string_view AD_ITEM_ID = "try_character";
    // The buttons, as the driver and the template name them.
    static constexpr std::string_view BUTTON_GET = "ButtonGet";
    static constexpr std::string_view BUTTON_CLOSE = "ButtonClose";
    static constexpr std::string_view ACTION_GET = "PopupTryCharacter.onClickButtonGet";
    static constexpr std::string_view ACTION_CLOSE = "PopupTryCharacter.onClickButtonClose";

    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textEffect;
    engine::Ref<engine::Transform> heroPreviewContainer;
    std::function<void()> onGet;
    std::function<void()> onDecline;

    void setData(const HeroAsset& playerInfo, std::function<void()> get, std::function<void()> decline);
    void onClickButtonGet();
    void onClickButtonClose();
    bool onBackPress() override { return false; }
    int32_t heroId() const { return heroId_; }

    static void registerTemplate();
    const char* typeName() const override { return "PopupTryCharacter"; }

private:
    void answer(std::function<void()> action);
    bool answered_ = false;
    int32_t heroId_ = 0;
};
