/*
 * Shows the result of a lost run and pays its diamonds once. start reads the time and wave numbers
 * from the controller, formats them through runTime and formatTime, and records the plain reward
 * as owed. The plain button claims at once, the ad button from its callback, and both end in
 * claimReward, which settles the journal, closes the window and loads the home scene. Both paths
 * check isRewardClaimed right before claiming.
 */
#include "Game/TowerDefense/Windows/PopupPlayerLoseTd.h"

#include <algorithm>
#include <cmath>

#include "Game/TowerDefense/TdController.h"
#include "Helper/AdHelper.h"
#include "Helper/AnalyticHelper.h"
#include "Helper/CurrencyType.h"
#include "Records/PackageRewardType.h"
#include "Helper/RewardJournal.h"
#include "Popup/PopupListPackageReward.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Popup/PopupKit.h"

PopupPlayerLoseTd::RunTime PopupPlayerLoseTd::runTime(float elapsed, int32_t waveCount) {
    const float t = std::max(elapsed, 0.f);
    RunTime r;
    // Both casts drop the fraction: 125.7 seconds gives 2 minutes and 5 seconds.
    r.minutes = static_cast<int32_t>(t / 60.f);
    r.seconds = static_cast<int32_t>(std::fmod(t, 60.f));
    // The extra 60 seconds keep the divisor above zero when there are no waves; a negative count
    // is treated as none.
    const float span = static_cast<float>(std::max(waveCount, 0)) * static_cast<float>(TdController::WAVE_INTERVAL) + 60.f;
    const float share = std::min(t / span, 1.f);
    // With no waves the span is 60, so 30 seconds gives a share of 0.5, less 0.01 is 0.49, shown
    // as 49 %. The floor of 0.01 turns a run of 0 seconds into 1 %, and the cap above holds the
    // longest run at 99 %.
    r.percent = static_cast<int32_t>(std::max(0.01f, share - 0.01f) * 100.f);
    return r;
}

std::string PopupPlayerLoseTd::formatTime(const RunTime& time) {
    std::string seconds = std::to_string(time.seconds);
    // Pads to two digits, so 2 minutes and 5 seconds reads 2:05.
    if (seconds.size() < 2) seconds.insert(0, "0");
    return PopupKit::localizedOr(TERM_TIME, "Held out {[VALUE]}:{[VALUE2]} - {[VALUE3]} % of the level",
                                 {std::to_string(time.minutes), seconds, std::to_string(time.percent)});
}

void PopupPlayerLoseTd::start() {
    const TdController* c = TdController::instance().get();
    const float elapsed = c ? c->elapsedTime() : 0.f;
    const int32_t waves = c ? c->waveCount() : 0;
    PopupKit::setText(textTime, formatTime(runTime(elapsed, waves)));
    PopupKit::setText(textWave, std::to_string(c ? c->nextWaveIndex() : 0));
    // Owed from the moment the window shows: a run cut off before the claim is paid the plain reward
    // at the next start.
    if (!isRewardClaimed) RewardJournal::owe({PackageItem(PackageRewardType::Diamond, REWARD_PLAIN)});
}

void PopupPlayerLoseTd::onClickButtonGetReward() {
    if (isRewardClaimed) return;
    claimReward(REWARD_PLAIN);
    AdHelper::showInterstitialAdValidated(nullptr);
}

void PopupPlayerLoseTd::onClickButtonGetRewardAd() {
    if (isRewardClaimed) return;
    engine::Ref<PopupPlayerLoseTd> self(this);
    AdHelper::showRewardedVideoValidated(PLACEMENT_REWARD_AD, [self] {
        if (PopupPlayerLoseTd* w = self.get()) w->onRewardedAdWatched();
    }, nullptr);
}

void PopupPlayerLoseTd::onRewardedAdWatched() {
    // The reward may have been claimed while the ad ran, so the flag is checked again here.
    if (isRewardClaimed) return;
    claimReward(REWARD_AD);
}

void PopupPlayerLoseTd::claimReward(int32_t amount) {
    // Raised before the payout, so a further tap or a late ad callback stops at its check.
    isRewardClaimed = true;
    // start records 1 diamond as owed; after an ad the amount settled here is 3.
    RewardJournal::settle({PackageItem(PackageRewardType::Diamond, amount)});
    PopupListPackageReward::show(PackageRewardType::Diamond, amount,
                                 PopupKit::localizedOr("td_lose_reward", "A consolation for the defence"), false);
    Close();
    SceneHelper::loadSceneAsync(SceneHelper::SCENE_HOME);
    AnalyticHelper::logEventResourceFlowTypeSource(enumName(CurrencyType::Diamond), amount, ITEM_TYPE,
                                                   "td_lose_" + std::to_string(TdController::gameplayMapId));
}

// ---- Template ----

namespace {

constexpr engine::Vector2 kPanel{900, 1000};

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::windowRoot<PopupPlayerLoseTd>(parent, kPanel, &root);
    PopupKit::title(root, PopupKit::localizedOr("result_lose_title", "Defeated"), kPanel.y / 2 - 90, kPanel.x - 120);
    window->textTime = PopupKit::text("TextTime", root, "", {800, 120}, {0, 240}, 46, UiBuild::textColor(), true);
    window->textTime.get()->setWrapping(true);
    PopupKit::staticText("LabelWave", root, "Waves started", {500, 80}, {-110, 80}, 42, UiBuild::textDimColor());
    window->textWave = PopupKit::text("TextWave", root, "0", {200, 80}, {250, 80}, 56, UiBuild::titleColor(), true);
    PopupKit::picture("IconDiamond", root, "Icons/Reward/Diamond", {150, 150}, {0, -80});
    ButtonText* plain = PopupKit::button("ButtonGetReward", root, "UI/ButtonGreen", "", {340, 140}, {-190, -330},
                                         PopupPlayerLoseTd::ACTION_REWARD);
    // Both button labels take their numbers from the constants the click handlers pay.
    plain->uiText()->setText("+" + std::to_string(PopupPlayerLoseTd::REWARD_PLAIN));
    ButtonText* ad = PopupKit::button("ButtonGetRewardAd", root, "UI/ButtonOrange", "", {340, 140}, {190, -330},
                                      PopupPlayerLoseTd::ACTION_REWARD_AD);
    ad->uiText()->setText("+" + std::to_string(PopupPlayerLoseTd::REWARD_AD) + " (ad)");
    return root;
}

}  // namespace

void PopupPlayerLoseTd::registerTemplate() {
    if (!firstCall<&PopupPlayerLoseTd::registerTemplate>()) return;
    PopupKit::registerWindow<PopupPlayerLoseTd>(build);
    // The action names must match those given to the buttons in build, or a tap would not reach
    // its handler.
    PopupKit::registerClick<PopupPlayerLoseTd, &PopupPlayerLoseTd::onClickButtonGetReward>(ACTION_REWARD);
    PopupKit::registerClick<PopupPlayerLoseTd, &PopupPlayerLoseTd::onClickButtonGetRewardAd>(ACTION_REWARD_AD);
}
