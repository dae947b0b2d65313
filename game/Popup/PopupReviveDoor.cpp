/*
 * Offers to revive a fallen door for an ad or for diamonds, and makes sure one offer gets one
 * answer. The owner hands in its callbacks first, which also re-arms the window; then the three
 * buttons all end in answer(), which sets a flag, closes the window and runs the chosen action
 * after the close. The diamond path takes the price before that and returns it when the accept
 * callback reports that nothing was revived. The rest builds the window's template and ties its
 * buttons to the handlers through named actions.
 */
#include "Popup/PopupReviveDoor.h"

#include <string>

#include "Helper/AdHelper.h"
#include "Helper/AnalyticHelper.h"
#include "Helper/CurrencyType.h"
#include "Helper/DamagedDataGate.h"
#include "Helper/DiamondHelper.h"
#include "Helper/LocalizationHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiActions.h"

// Wraps the plain accept in one that reports true, so the diamond path never refunds it. An empty
// accept also counts as granted here.
void PopupReviveDoor::setCallbacks(std::function<void()> accept, std::function<void()> decline) {
    setCallbacksGranting(
        [accept = std::move(accept)] {
            if (accept) accept();
            return true;
        },
        std::move(decline));
}

void PopupReviveDoor::setCallbacksGranting(std::function<bool()> accept, std::function<void()> decline) {
    onAccept = std::move(accept);
    onDecline = std::move(decline);
    // Re-arms the buttons. Without this reset, a window shown a second time would ignore every
    // tap, since answer() leaves the flag set.
    answered_ = false;
    if (engine::Text* text = textDiamondPrice.get()) text->setText(std::to_string(DIAMOND_PRICE));
}

void PopupReviveDoor::answer(const std::function<void()>& action) {
    // One answer per offer: a second tap while the window closes must not pay or run twice.
    if (answered_) return;
    // Set before Close, so a tap that arrives during the closing animation already finds the offer
    // answered.
    answered_ = true;
    Close(action);
}

void PopupReviveDoor::onClickButtonReviveAd() {
    if (answered_) return;
    // The reward arrives later, when the window may be gone. The reference then yields null and
    // nothing runs. The offer is not marked answered while the ad plays, so answer() checks the
    // flag again when the reward comes.
    engine::Ref<PopupReviveDoor> self(this);
    AdHelper::showRewardedVideoValidated(
        AD_ITEM_ID,
        [self] {
            if (PopupReviveDoor* window = self.get()) {
                // Copied out of the window, because the action runs after the close and should not
                // depend on the window's fields by then. Its result is ignored: no diamonds were
                // paid, so there is nothing to give back.
                std::function<bool()> grant = window->onAccept;
                window->answer([grant] {
                    if (grant) grant();
                });
            }
        },
        nullptr);
}

void PopupReviveDoor::onClickButtonReviveDiamond() {
    // Checked before the payment and not left to answer(): a second tap dropped there would
    // already have cost its diamonds, and the refund inside the dropped action would never run.
    if (answered_) return;
    if (refusedForDamagedData("a revive")) return;
    // Exactly 30 diamonds are enough and leave 0; with 29 the toast shows and the offer stays open
    // for another choice.
    if (DiamondHelper::value() < DIAMOND_PRICE) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance())
            canvas->showToast(LocalizationHelper::getLocalizedText(TERM_NOT_ENOUGH_DIAMOND), TOAST_SECONDS);
        return;
    }
    // Paid (and saved) at the tap, so that quitting during the close cannot give a free revive; given
    // back if the answer finds nothing left to revive.
    DiamondHelper::update(-DIAMOND_PRICE, true);
    DiamondHelper::refreshUi();
    answer([grant = onAccept] {
        // An empty callback counts as not granted and leads to the refund. The spending is logged
        // only after a grant, so a balance that goes 30, 0, 30 leaves no sink entry.
        if (grant && grant()) {
            AnalyticHelper::logEventResourceFlowTypeSink(enumName(CurrencyType::Diamond), DIAMOND_PRICE, ITEM_TYPE,
                                                         ITEM_ID);
            return;
        }
        DiamondHelper::update(DIAMOND_PRICE, true);
        DiamondHelper::refreshUi();
    });
}

void PopupReviveDoor::onClickButtonClose() { answer(onDecline); }

// ---- Template ----

namespace {

constexpr std::string_view TITLE = "Revive the door?";
constexpr std::string_view BUTTON_AD = "Watch ad";
constexpr std::string_view BUTTON_CLOSE = "No thanks";

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = UiBuild::element(std::string(PopupReviveDoor::TYPE_NAME), parent, {760, 760});
    UiBuild::image(root, "UI/Panel");
    root->addComponent<engine::CanvasGroup>();
    auto* window = root->addComponent<PopupReviveDoor>();
    root->addComponent<engine::Animator>()->setController(std::string(UiConstants::PATH_ANIMATOR_POPUP));

    UiBuild::LabelStyle titleStyle;
    titleStyle.size = 64;
    titleStyle.bold = true;
    titleStyle.color = UiBuild::titleColor();
    UiBuild::label("Title", root, std::string(TITLE), {680, 110}, {0, 280}, titleStyle);
    engine::GameObject* icon = UiBuild::element("IconDoor", root, {240, 240}, {0, 90});
    UiBuild::image(icon, "World/Door", engine::Color::white(), false)->setRaycastTarget(false);

    // The price shows in its own label beside a diamond.
    ButtonText* diamond = UiBuild::textButton("ButtonReviveDiamond", root, "UI/ButtonGreen", "", {300, 130}, {-170, -140});
    engine::bindClick(diamond, {std::string(PopupReviveDoor::ACTION_REVIVE_DIAMOND), ""});
    UiBuild::LabelStyle priceStyle;
    priceStyle.size = 52;
    priceStyle.bold = true;
    priceStyle.color = UiBuild::textColor();
    window->textDiamondPrice = UiBuild::label("TextDiamondPrice", diamond->gameObject(),
                                              std::to_string(PopupReviveDoor::DIAMOND_PRICE), {160, 110}, {40, 0}, priceStyle);
    engine::GameObject* gem = UiBuild::element("IconDiamond", diamond->gameObject(), {70, 70}, {-70, 0});
    // The gem lies on top of the button, so it must not catch taps meant for the button beneath
    // it.
    UiBuild::image(gem, "Currency/Diamond", engine::Color::white(), false)->setRaycastTarget(false);
    ButtonText* ad = UiBuild::textButton("ButtonReviveAd", root, "UI/ButtonGreen", std::string(BUTTON_AD), {300, 130},
                                         {170, -140});
    engine::bindClick(ad, {std::string(PopupReviveDoor::ACTION_REVIVE_AD), ""});
    ButtonText* close = UiBuild::textButton("ButtonClose", root, "UI/ButtonRed", std::string(BUTTON_CLOSE), {420, 120},
                                            {0, -290});
    engine::bindClick(close, {std::string(PopupReviveDoor::ACTION_CLOSE), ""});
    UiBuild::applyPopupRecord(window, PopupReviveDoor::TYPE_NAME);
    return root;
}

// The handler is a template argument, so the lambda captures nothing and each handler gets its
// own. The window is found by walking up from the tapped button, which lets one registration serve
// any instance.
template <void (PopupReviveDoor::*Click)()>
void registerClick(std::string_view name) {
    engine::UiActions::registerAction(std::string(name), [](engine::GameObject* sender, const std::string&) {
        if (!sender) return;
        if (auto* window = sender->getComponentInParent<PopupReviveDoor>()) (window->*Click)();
    });
}

}  // namespace

void PopupReviveDoor::registerTemplate() {
    if (!firstCall<&PopupReviveDoor::registerTemplate>()) return;
    engine::Resources::registerTemplate(ResourceLoader::getPathPopup<PopupReviveDoor>(), build);
    registerClick<&PopupReviveDoor::onClickButtonReviveAd>(ACTION_REVIVE_AD);
    registerClick<&PopupReviveDoor::onClickButtonReviveDiamond>(ACTION_REVIVE_DIAMOND);
    registerClick<&PopupReviveDoor::onClickButtonClose>(ACTION_CLOSE);
}
