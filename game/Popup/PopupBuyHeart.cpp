/*
 * Sells hearts on top of the shared stamina shop, which supplies the offers, the countdown and the
 * button actions. This class adds its own amounts, its plain timer text, the analytics of a
 * diamond purchase and the template that connects the labels to the window.
 */
#include "Popup/PopupBuyHeart.h"

#include "Helper/AnalyticHelper.h"
#include "Helper/CurrencyType.h"
#include "Kestrum/Utility/EnumNames.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/TUtils.h"
#include "Popup/PopupKit.h"

namespace {

constexpr std::string_view ANALYTICS_ITEM_TYPE = "shop";
constexpr std::string_view ANALYTICS_ITEM_ID = "buy_heart";

}  // namespace

// Gives null when there is no canvas, so callers must check the result.
PopupBuyHeart* PopupBuyHeart::show() {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    return canvas ? static_cast<PopupBuyHeart*>(canvas->showPopupBuyHeart()) : nullptr;
}

void PopupBuyHeart::fillTexts() { PopupKit::setText(textAmount, formatAmount(OFFER.staminaForDiamonds)); }

std::string PopupBuyHeart::countdownText(int64_t seconds) const { return TUtils::formatTimerMins(seconds); }

// One purchase is logged as two flows: with this offer, 18 diamonds going out and 2 stamina coming
// in, both under the same item type and id.
void PopupBuyHeart::onBoughtWithDiamonds() {
    AnalyticHelper::logEventResourceFlowTypeSink(enumName(CurrencyType::Diamond), OFFER.diamondPrice, ANALYTICS_ITEM_TYPE,
                                                 ANALYTICS_ITEM_ID);
    AnalyticHelper::logEventResourceFlowTypeSource(enumName(CurrencyType::Stamina), OFFER.staminaForDiamonds,
                                                   ANALYTICS_ITEM_TYPE, ANALYTICS_ITEM_ID);
}

// ---- Template ----

namespace {

engine::GameObject* buildHeart(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<PopupBuyHeart>(parent, PopupStaminaShop::PANEL_SIZE,
                                                      PopupKit::localizedOr("buy_heart_title", "Hearts"), &root);
    engine::Text* price = nullptr;
    // The builder returns the amount label and passes the price label back through the last
    // argument.
    window->textAmount = PopupStaminaShop::buildOffer(root, "OfferDiamond", -200, false, &price);
    window->textDiamondPrice = price;
    engine::Text* adAmount = PopupStaminaShop::buildOffer(root, "OfferAd", 200, true, nullptr);
    // The ad amount is written once here and its label is not kept, because it comes from a
    // constant; fillTexts only handles the diamond amount.
    adAmount->setText(PopupStaminaShop::formatAmount(PopupBuyHeart::OFFER.staminaForAd));
    window->textCountdownTime = PopupStaminaShop::buildCountdown(root, window);
    return root;
}

}  // namespace

void PopupBuyHeart::registerTemplate() {
    if (!firstCall<&PopupBuyHeart::registerTemplate>()) return;
    PopupStaminaShop::registerActions();
    PopupKit::registerWindow<PopupBuyHeart>(buildHeart);
}
