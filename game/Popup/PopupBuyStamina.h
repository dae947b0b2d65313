#pragma once
// The two stamina shops: PopupBuyStamina sells 15 stamina for 60 diamonds or 5 for a rewarded ad,
// PopupBuyHeart 2 for 18 diamonds or 2 for an ad. Both grant through the reward list, which
// credits the stamina store, and both show how long the next free point takes; the countdown
// starts again from a fresh reading at every stamina change (and, for PopupBuyStamina, when the
// app comes back to the front).
#include <cstdint>
#include <string>
#include <string_view>

#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/UI/Popup.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/ui/Text.h"

// What the two shops share; each names its prices and texts.
class PopupStaminaShop : public Popup, public EventListener<StaminaUpdatedEvent> {
public:
    struct Offer {
        int32_t diamondPrice;
        int32_t staminaForDiamonds;
        int32_t staminaForAd;
        std::string_view adPlacement;
    };

    engine::Ref<engine::Text> textDiamondPrice;
    engine::Ref<engine::Text> textCountdownTime;
    // Positive: the countdown; negative: stamina is full.
    engine::Ref<ItemNode> nodeCountdown_Full;

    void onClickButtonBuyWithDiamond();
    void onClickButtonGetAd();
    void OnEvent(StaminaUpdatedEvent) override;
    // Stops the running countdown; shows the full state, or starts the countdown again.
    void refreshCountdown();

    void start() override;
    void onEnable() override;
    void onDisable() override;

    static std::string formatAmount(int32_t amount);

protected:
    explicit PopupStaminaShop(Offer offer) : offer_(offer) {}
    virtual void fillTexts() = 0;
    virtual std::string countdownText(int64_t seconds) const = 0;
    // After a diamond purchase has opened its reward.
    virtual void onBoughtWithDiamonds() {}
    const Offer& offer() const { return offer_; }

private:
    engine::Routine countdown();
    void grant(int32_t amount);
    Offer offer_;
    bool bought_ = false;
};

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
