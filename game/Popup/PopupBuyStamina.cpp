/*
 * Sells stamina on top of the shared stamina shop, with labels for both the diamond and the ad
 * amount. It words its own countdown and refreshes it when the app returns.
 */
#include "Popup/PopupBuyStamina.h"

#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/TUtils.h"
#include "Popup/PopupKit.h"

void PopupBuyStamina::fillTexts() {
    PopupKit::setText(textAmountDiamond, formatAmount(OFFER.staminaForDiamonds));
    PopupKit::setText(textAmountFree, formatAmount(OFFER.staminaForAd));
}

// The first value is the fixed amount "1" and the second is the formatted time, so the fallback
// text reads "+1 stamina in" followed by the timer.
std::string PopupBuyStamina::countdownText(int64_t seconds) const {
    return PopupKit::localizedOr(TERM_RECOVER, "+{[VALUE]} stamina in {[VALUE2]}",
                                 {"1", TUtils::formatTimerMins(seconds)});
}

// Only gaining focus refreshes the countdown. The pause handler below does the same on resuming,
// so either signal is enough.
void PopupBuyStamina::onApplicationFocus(bool focused) {
    if (focused) refreshCountdown();
}

void PopupBuyStamina::onApplicationPause(bool paused) {
    if (!paused) refreshCountdown();
}

// ---- Template ----

namespace {

engine::GameObject* buildStamina(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<PopupBuyStamina>(parent, PopupStaminaShop::PANEL_SIZE,
                                                      PopupKit::localizedOr("buy_stamina_title", "Stamina"), &root);
    engine::Text* price = nullptr;
    window->textAmountDiamond = PopupStaminaShop::buildOffer(root, "OfferDiamond", -200, false, &price);
    window->textDiamondPrice = price;
    // No price label is asked for here, since this offer is paid with an ad.
    window->textAmountFree = PopupStaminaShop::buildOffer(root, "OfferAd", 200, true, nullptr);
    window->textCountdownTime = PopupStaminaShop::buildCountdown(root, window);
    return root;
}

}  // namespace

void PopupBuyStamina::registerTemplate() {
    if (!firstCall<&PopupBuyStamina::registerTemplate>()) return;
    PopupStaminaShop::registerActions();
    PopupKit::registerWindow<PopupBuyStamina>(buildStamina);
}
