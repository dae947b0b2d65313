#pragma once
// The heart shop: 2 stamina for 18 diamonds or 2 for a rewarded ad.
#include <cstdint>
#include <string>
#include <string_view>

#include "Popup/PopupStaminaShop.h"
#include "engine/ui/Text.h"

class PopupBuyHeart : public PopupStaminaShop {
public:
    static constexpr std::string_view TYPE_NAME = "PopupBuyHeart";
    static constexpr Offer OFFER{18, 2, 2, "buy_heart"};

    engine::Ref<engine::Text> textAmount;

    PopupBuyHeart() : PopupStaminaShop(OFFER) {}
    // Opens the window through the global canvas; none without a canvas.
    static PopupBuyHeart* show();
    static void registerTemplate();
    const char* typeName() const override { return "PopupBuyHeart"; }

protected:
    void fillTexts() override;
    std::string countdownText(int64_t seconds) const override;
    void onBoughtWithDiamonds() override;
};
