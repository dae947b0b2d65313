#pragma once
// What the two stamina shops share (PopupBuyStamina, PopupBuyHeart): a diamond offer and an ad
// offer, both granted through the reward list, which credits the stamina store, and how long the
// next free point takes; the countdown starts again from a fresh reading at every stamina change.
#include <cstdint>
#include <string>
#include <string_view>

#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/UI/Popup.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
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

    // The template pieces both shops are built of: the window's size, one offer column (the stamina
    // picture, its amount, and the button that pays for it, whose price label lands in `price`), the
    // countdown and full-stamina lines, and the click actions of the two buttons.
    static constexpr engine::Vector2 PANEL_SIZE{880, 1000};
    static engine::Text* buildOffer(engine::GameObject* root, const std::string& name, float x, bool forAd, engine::Text** price);
    static engine::Text* buildCountdown(engine::GameObject* root, PopupStaminaShop* window);
    static void registerActions();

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
