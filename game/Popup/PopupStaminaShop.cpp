/*
 * Runs the shared part of a stamina shop: selling one offer for diamonds or for a watched ad, and
 * showing the time to the next free point. Both ways of paying meet in the bought_ flag, which
 * onEnable clears and the first successful purchase sets. The countdown is a routine that
 * refreshCountdown stops and starts again, at start and at each stamina event between onEnable and
 * onDisable. The static builders at the end make the pieces a concrete shop puts into its own
 * template, and registerActions ties their buttons to the handlers.
 */
#include "Popup/PopupStaminaShop.h"

#include "Helper/AdHelper.h"
#include "Helper/DiamondHelper.h"
#include "Helper/StaminaHelper.h"
#include "Helper/TimedRewardHelper.h"
#include "Helper/TimedRewardId.h"
#include "Popup/PopupListPackageReward.h"
#include "Kestrum/Utility/EventRegister.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/GameConfig.h"
#include "Kestrum/Utility/UiHelper.h"
#include "Popup/PopupKit.h"
#include "Popup/RewardIcon.h"

namespace {

constexpr std::string_view ACTION_BUY = "PopupStaminaShop.onClickButtonBuyWithDiamond";
constexpr std::string_view ACTION_AD = "PopupStaminaShop.onClickButtonGetAd";

// Looked up when a reward is shown. It is a free function so that the ad callback can use it
// without a window.
std::string description() { return PopupKit::localizedOr("buy_stamina_desc", "Stamina refilled"); }

}  // namespace

std::string PopupStaminaShop::formatAmount(int32_t amount) { return PopupKit::amountText(amount); }

// The texts come from the derived shop through fillTexts, which is why they are written here and
// not in the constructor, where that virtual call would not reach it.
void PopupStaminaShop::start() {
    fillTexts();
    PopupKit::setText(textDiamondPrice, UiHelper::formatNumberLong(offer_.diamondPrice, "", ""));
    refreshCountdown();
}

// Clearing bought_ here lets a window that is shown again sell again. The listener added here is
// removed in onDisable, so a hidden window gets no stamina events.
void PopupStaminaShop::onEnable() {
    Popup::onEnable();
    bought_ = false;
    EventRegister::StartEventListener<StaminaUpdatedEvent>(this);
}

void PopupStaminaShop::onDisable() {
    EventRegister::StopEventListener<StaminaUpdatedEvent>(this);
    Popup::onDisable();
}

void PopupStaminaShop::OnEvent(StaminaUpdatedEvent) { refreshCountdown(); }

// The old routine is stopped before anything else; otherwise two countdowns would write the same
// text in turn after a stamina event. At full stamina no new one is started.
void PopupStaminaShop::refreshCountdown() {
    stopAllRoutines();
    ItemNode* node = nodeCountdown_Full.get();
    if (StaminaHelper::isFullStamina()) {
        if (node) node->setPositive(false);
        return;
    }
    if (node) node->setPositive(true);
    startRoutine(countdown());
}

// The store is read once and the seconds are then counted down locally: a reading of 3 shows 3, 2
// and 1 a second apart and ends on 0. The routine does not start itself again at zero; the next
// stamina event does that through refreshCountdown.
engine::Routine PopupStaminaShop::countdown() {
    int64_t s = TimedRewardHelper::getRewardSnapshot(TimedRewardId::Stamina).secondsToNext;
    const engine::WaitForSeconds& second = GameConfig::waitOneSecond();
    while (s > 0) {
        PopupKit::setText(textCountdownTime, countdownText(s));
        --s;
        co_await second;
    }
    PopupKit::setText(textCountdownTime, countdownText(0));
}

void PopupStaminaShop::grant(int32_t amount) {
    PopupListPackageReward::show(PackageRewardType::Stamina, amount, description(), true);
}

void PopupStaminaShop::onClickButtonBuyWithDiamond() {
    // One purchase per showing: a second tap while the window closes charges nothing.
    if (bought_) return;
    // A failed payment returns before bought_ is set, so the player can tap again or take the ad
    // instead.
    if (!DiamondHelper::tryToConsume(offer_.diamondPrice)) return;
    bought_ = true;
    grant(offer_.staminaForDiamonds);
    Close();
    onBoughtWithDiamonds();
}

void PopupStaminaShop::onClickButtonGetAd() {
    if (bought_) return;
    // The callback may run after the window is destroyed. It therefore holds a reference it can
    // test, and a copy of the amount in place of a read from offer_.
    engine::Ref<PopupStaminaShop> self(this);
    const int32_t amount = offer_.staminaForAd;
    AdHelper::showRewardedVideoValidated(
        offer_.adPlacement,
        [self, amount] {
            // The ad was watched: its stamina is granted even when the window has gone meanwhile.
            PopupStaminaShop* window = self.get();
            // A purchase made in this window while the ad was running uses up the showing, so the
            // ad then grants nothing.
            if (window && window->bought_) return;
            if (window) window->bought_ = true;
            if (window) {
                window->grant(amount);
                window->Close();
            } else {
                // The same call as grant(), written out because there is no window left to call it
                // on.
                PopupListPackageReward::show(PackageRewardType::Stamina, amount, description(), true);
            }
        },
        nullptr);
}

// ---- Template pieces ----

engine::Text* PopupStaminaShop::buildOffer(engine::GameObject* root, const std::string& name, float x, bool forAd, engine::Text** price) {
    // Builds one column. Only the diamond column writes through price, so that pointer must be
    // valid when forAd is false and is left untouched when it is true. The amount label is
    // returned empty for the caller to fill.
    engine::GameObject* column = UiBuild::element(name, root, {380, 520}, {x, 40});
    UiBuild::image(column, "UI/PanelLight");
    RewardIcon::picture("Icon", column, PackageRewardType::Stamina, {170, 170}, {0, 120});
    engine::Text* amount = PopupKit::text("TextAmount", column, "", {300, 80}, {0, -10}, 56, UiBuild::titleColor(), true);
    if (forAd) {
        ButtonText* ad = PopupKit::button("ButtonAd", column, "UI/ButtonOrange", "Free", {300, 120}, {0, -170}, ACTION_AD);
        PopupKit::picture("IconAd", ad->gameObject(), "UI/Ad", {60, 60}, {-100, 0});
    } else {
        ButtonText* buy = PopupKit::button("ButtonDiamond", column, "UI/ButtonGreen", "", {300, 120}, {0, -170}, ACTION_BUY);
        RewardIcon::picture("IconDiamond", buy->gameObject(), PackageRewardType::Diamond, {64, 64}, {-90, 0});
        *price = PopupKit::text("TextDiamondPrice", buy->gameObject(), "", {180, 100}, {40, 0}, 48, UiBuild::textColor(), true);
    }
    return amount;
}

// The countdown line and the full-stamina line, one shown at a time.
engine::Text* PopupStaminaShop::buildCountdown(engine::GameObject* root, PopupStaminaShop* window) {
    // Both lines sit at the same spot, so one of them has to be hidden. The ItemNode does the
    // switching when refreshCountdown calls setPositive.
    engine::GameObject* countdown = UiBuild::element("Countdown", root, {800, 90}, {0, -330});
    engine::Text* text = PopupKit::text("TextCountdownTime", countdown, "", {800, 90}, {0, 0}, 42, UiBuild::textDimColor());
    engine::GameObject* full = UiBuild::element("Full", root, {800, 90}, {0, -330});
    PopupKit::text("TextFull", full, PopupKit::localizedOr("stamina_full", "Stamina is full"), {800, 90}, {0, 0}, 42,
                   UiBuild::textDimColor());
    auto* node = root->addComponent<ItemNode>();
    node->itemPositive = countdown;
    node->itemNegative = full;
    window->nodeCountdown_Full = node;
    return text;
}

void PopupStaminaShop::registerActions() {
    // Both shops call this, but the actions belong to their common base class and need registering
    // once.
    if (!firstCall<&PopupStaminaShop::registerActions>()) return;
    PopupListPackageReward::registerTemplates();
    PopupKit::registerClick<PopupStaminaShop, &PopupStaminaShop::onClickButtonBuyWithDiamond>(ACTION_BUY);
    PopupKit::registerClick<PopupStaminaShop, &PopupStaminaShop::onClickButtonGetAd>(ACTION_AD);
}
