/*
 * Credits and shows the rewards of a finished night, then leads home. awake calls init, whose
 * showReward fills and credits listReward; start then gives the same list to the panel, and the
 * ad's callback works out the extra share from it. isDoubled and isConfirmed_ keep either button
 * from taking effect twice. ResultNightTemplates builds the shared parts, and registerCommon must
 * have bound the click actions before the buttons can respond.
 */
#include "Game/Night/Windows/PopupResultNight.h"

#include <string>

#include "Game/Night/VessimCitadelController.h"
#include "Helper/AdHelper.h"
#include "Helper/GameMode.h"
#include "Helper/ProductPackageHelper.h"
#include "Helper/RewardJournal.h"
#include "Helper/StageHelper.h"
#include "Kestrum/UI/UiResourceCrystal.h"
#include "Kestrum/UI/UiResourceDiamond.h"
#include "Kestrum/UI/UiResourceGold.h"
#include "Kestrum/UI/UiResourceMagicBook.h"
#include "Kestrum/UI/UiResourceSoulStone.h"
#include "Kestrum/UI/UiResourceStamina.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "Popup/PopupKit.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/i18n/Localization.h"
#include "engine/render/Palette.h"

namespace {

void refreshCounters() {
    InstanceStack<UiResourceDiamond>::refreshAll();
    InstanceStack<UiResourceGold>::refreshAll();
    InstanceStack<UiResourceCrystal>::refreshAll();
    InstanceStack<UiResourceMagicBook>::refreshAll();
    InstanceStack<UiResourceSoulStone>::refreshAll();
    InstanceStack<UiResourceStamina>::refreshAll();
}

}  // namespace

// ---- Crediting ----

void PopupResultNight::creditReward(const std::vector<PackageItem>& list) {
    RewardJournal::credit(list);
    refreshCounters();
}

VessimCitadelController* PopupResultNight::nightController() {
    const SessionRecorder* session = SessionRecorder::instance().get();
    // After a tower-defence session the answer is none even if a controller instance exists;
    // without a recorder the instance alone decides.
    if (session && session->lastGameMode() == GameplayType::TowerDefense) return nullptr;
    return VessimCitadelController::instance();
}

// ---- The window ----

void PopupResultNight::awake() { init(); }

// awake has already run init, so the list is final here; with no night controller it is empty.
void PopupResultNight::start() {
    if (PanelResultReward* panel = panelReward.get()) panel->showReward(listReward);
}

void PopupResultNight::init() { showReward(); }

void PopupResultNight::showReward() {
    const VessimCitadelController* controller = nightController();
    if (!controller) {
        // No night was played (a tower-defence win): there is nothing of a night to credit.
        listReward.clear();
        // Nothing was credited, so there is nothing to double; confirm stays usable.
        PopupKit::setInteractable(buttonDouble, false);
        return;
    }
    const float percent = controller->getCompletePercent();
    // The scaled list is kept in listReward, so the credit, the panel and a later doubling share
    // the same amounts instead of working them out again.
    listReward = ProductPackageHelper::validateListPackageItem(controller->getListResultReward(), percent,
                                                              &StageHelper::randomGemGradeWeights());
    creditReward(listReward);
}

void PopupResultNight::onClickButtonDoubleReward() {
    // Confirm bars this too, so no ad starts while the scene is fading home.
    if (isDoubled || isConfirmed_) return;
    const std::string placement = engine::Localization::fill(
        AD_ITEM_ID_FORMAT, {{"VALUE", enumName(StageHelper::selectingGameMode())}}, false);
    engine::Ref<PopupResultNight> self(this);
    AdHelper::showRewardedVideoValidated(
        placement,
        [self] {
            if (PopupResultNight* window = self.get()) window->doubleReward();
        },
        nullptr);
}

void PopupResultNight::doubleReward() {
    if (isDoubled) return;
    // The full list was credited on opening, so only the extra share goes in now: 100 gold on
    // opening and 100 more here make 200.
    creditReward(RewardJournal::doubledPart(listReward));
    if (PanelResultReward* panel = panelReward.get()) panel->showDoubleReward();
    PopupKit::setInteractable(buttonDouble, false);
    isDoubled = true;
}

void PopupResultNight::onClickButtonConfirm() {
    if (isConfirmed_) return;
    // Set before the transition starts, so a second press cannot begin another fade or ask for
    // another interstitial.
    isConfirmed_ = true;
    SceneHelper::performSceneTransition(SceneHelper::SCENE_HOME, FADE_IN_SECONDS, STAY_SECONDS, FADE_OUT_SECONDS);
    Close();
    if (!isDoubled) AdHelper::showInterstitialAdValidated(nullptr);
}

// ---- Templates ----

engine::Text* ResultNightTemplates::decorate(engine::GameObject* root, PopupResultNight* window, const Look& look) {
    // The panel's template must be registered before it is instantiated below. If instantiation
    // yields nothing, panelReward stays unset and start and doubleReward skip the panel.
    PanelResultReward::registerTemplates();
    engine::GameObject* banner = UiBuild::element("Banner", root, {820, 170}, {0, SIZE.y / 2 - 110});
    UiBuild::image(banner, look.positive ? "night-windows/BannerWin" : "night-windows/BannerLose")->setRaycastTarget(false);
    engine::Text* title = PopupKit::text("TextTitle", banner, PopupKit::localizedOr(look.title, look.titleFallback),
                                         {780, 130}, {0, 0}, 72, engine::Color::white(), true);
    PopupKit::text("CaptionReward", root, PopupKit::localizedOr("result_rewards", "Rewards"), {800, 60}, {0, -40}, 42,
                   UiBuild::textDimColor(), true);
    engine::GameObject* strip = UiBuild::element("RewardBack", root, {880, 270}, {0, -200});
    UiBuild::image(strip, "night-windows/RewardStrip")->setRaycastTarget(false);
    if (engine::GameObject* panel = engine::Resources::instantiate(std::string(PanelResultReward::TEMPLATE), strip))
        window->panelReward = panel->getComponent<PanelResultReward>();
    // The two buttons are 400 wide and centred at -215 and 215, which leaves a gap of 430 - 400 =
    // 30 between them.
    ButtonText* doubling = PopupKit::button(std::string(PopupResultNight::BUTTON_DOUBLE), root, "UI/ButtonOrange",
                                            PopupKit::localizedOr("result_double", "x2 rewards (ad)"), {400, 130},
                                            {-215, -470}, PopupResultNight::ACTION_DOUBLE);
    window->buttonDouble = doubling->gameObject()->getComponent<engine::Button>();
    PopupKit::button(std::string(PopupResultNight::BUTTON_CONFIRM), root, "UI/ButtonGreen",
                     PopupKit::localizedOr("result_confirm", "Confirm"), {400, 130}, {215, -470},
                     PopupResultNight::ACTION_CONFIRM);
    return title;
}

void ResultNightTemplates::registerCommon() {
    // More than one window calls this from its own registerTemplate; the flag keeps the actions
    // from being bound again. They are bound on the base class, so the derived windows' buttons
    // reach the same handlers.
    static bool done = false;
    if (done) return;
    done = true;
    PanelResultReward::registerTemplates();
    PopupKit::registerClick<PopupResultNight, &PopupResultNight::onClickButtonDoubleReward>(PopupResultNight::ACTION_DOUBLE);
    PopupKit::registerClick<PopupResultNight, &PopupResultNight::onClickButtonConfirm>(PopupResultNight::ACTION_CONFIRM);
}
