#pragma once
// The stamina shop: 15 stamina for 60 diamonds or 5 for a rewarded ad. Its countdown also starts
// again when the app comes back to the front.
#include <cstdint>
#include <string>
#include <string_view>

// The canvas and the other callers that open this shop also open the heart shop beside it.
#include "Popup/PopupBuyHeart.h"
#include "Popup/PopupStaminaShop.h"
#include "engine/ui/Text.h"

class PopupBuyStamina : public PopupStaminaShop {
public:
    static constexpr std::string_view TYPE_NAME = "PopupBuyStamina";
    static constexpr Offer OFFER{60, 15, 5, "buy_stamina"};
    static constexpr std::string_view TERM_RECOVER = "recover_stamina";

    engine::Ref<engine::Text> textAmountDiamond;
    engine::Ref<engine::Text> textAmountFree;

    PopupBuyStamina() : PopupStaminaShop(OFFER) {}
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool paused) override;

    static void registerTemplate();
    const char* typeName() const override { return "PopupBuyStamina"; }

protected:
    void fillTexts() override;
    std::string countdownText(int64_t seconds) const override;
};
