/*
 * Turns the figures of a finished run into a diamond reward, shows how it adds up and pays it out.
 * setData computes the reward, enters it in the RewardJournal as owed and starts the staged
 * reveal; the three buttons then all go through creditReward, which settles the debt and lets a
 * claim through once. takeResult covers the case where no result window could be opened. Open
 * clears the flags of an earlier use, so setData has to come after it. The end of the file builds
 * the window and registers its buttons' actions.
 */
#include "Game/Brakkan/Windows/PopupResultSurvivor.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Game/Brakkan/BrakkanHero.h"
#include "Game/Brakkan/SurvivorController.h"
#include "Game/Brakkan/SvvConstants.h"
#include "Helper/AdHelper.h"
#include "Helper/AnalyticHelper.h"
#include "Helper/CurrencyType.h"
#include "Helper/DiamondHelper.h"
#include "Records/PackageRewardType.h"
#include "Helper/StoredValue.h"
#include "Kestrum/Ad/AdManager.h"
#include "Popup/PopupListPackageReward.h"
#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Kestrum/Utility/TUtils.h"
#include "Kestrum/Utility/UiHelper.h"
#include "Helper/RewardJournal.h"
#include "engine/core/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiActions.h"

namespace {
constexpr std::string_view DESCRIPTION = "Run reward";
constexpr std::string_view PREFIX = "+";
constexpr std::string_view SUFFIX = "";
}  // namespace

// Level 12 with 1250 kills and 40 gold gives 2 + 1 for the level, 2 for the kills and 40 for the
// gold: 45. Negative kills or gold count as 0.
int32_t PopupResultSurvivor::computeReward(float level, int32_t killedCount, int32_t goldEarned) {
    const double levelPart = std::floor(double(level) * 0.2) + 1.0;
    // The division is between integers, before the conversion to double, so only full 500s count:
    // 499 kills give 0 and 500 give 1.
    const double killPart = double(std::max(0, killedCount) / 500);
    // Summed as double, so gold close to the int32 limit cannot overflow before the clamp below
    // brings the total into range.
    const double total = levelPart + killPart + double(std::max(0, goldEarned));
    return static_cast<int32_t>(std::clamp(total, 0.0, double(INT32_MAX)));
}

int32_t PopupResultSurvivor::pendingReward() {
    // As the start-up credits it: never more than one journal entry may carry.
    int64_t sum = storedInt(std::string(RewardJournal::KEY_LEGACY_SURVIVOR), 0, 0, RewardJournal::MAX_AMOUNT);
    // Only diamond entries are added; other kinds of reward in the journal do not count. The
    // 64-bit sum leaves room for several large entries before the final clamp.
    for (const PackageItem& item : RewardJournal::pending())
        if (item.rewardType == PackageRewardType::Diamond) sum += item.amount;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, 0, INT32_MAX));
}

void PopupResultSurvivor::creditPendingReward() { RewardJournal::finishPending(); }

void PopupResultSurvivor::takeResult(Popup* window, GameResult result) {
    // A null window and one of another type both give null here and fall through to the journal.
    if (auto* popup = dynamic_cast<PopupResultSurvivor*>(window)) {
        // showPopupResultSurvivor may have passed the result on already; a second setData would
        // enter the reward as owed twice.
        if (!popup->hasData()) popup->setData(result);
        return;
    }
    const SurvivorController* c = SurvivorController::instance();
    const BrakkanHero* hero = BrakkanHero::instance();
    // With neither hero nor controller the figures are level 1, no kills and no gold, which still
    // makes a reward of 1.
    const int32_t reward = computeReward(hero ? hero->level() : 1.f, c ? c->killedCount() : 0, c ? c->goldEarned() : 0);
    RewardJournal::owe({PackageItem(PackageRewardType::Diamond, reward)});
}

// Both flags are cleared so that a window opened again accepts a new result and a new claim. A
// setData made before this call would be forgotten by hasData.
void PopupResultSurvivor::Open() {
    hasData_ = false;
    isRewardTaken_ = false;
    Popup::Open();
}

void PopupResultSurvivor::setData(GameResult gameResult) {
    hasData_ = true;
    gameResult_ = gameResult;
    const SurvivorController* c = SurvivorController::instance();
    const BrakkanHero* hero = BrakkanHero::instance();
    const float level = hero ? hero->level() : 1.f;
    const int32_t kills = c ? c->killedCount() : 0;
    const int32_t gold = c ? c->goldEarned() : 0;
    // Any result other than a win shows the negative side.
    if (ItemNode* node = nodeWinLose.get()) node->setPositive(gameResult == GameResult::Win);
    if (engine::Text* t = textSurvived.get()) t->setText(TUtils::formatTimerMins(int64_t(c ? c->elapsedTime() : 0.f)));
    if (engine::Text* t = textGoldCollected.get()) t->setText(std::to_string(gold));
    if (engine::Text* t = textLevelReached.get()) t->setText(std::to_string(int32_t(std::floor(level))));
    if (engine::Text* t = textEnemiesDefeated.get()) t->setText(std::to_string(kills));
    // The two parts are worked out again for their own lines, with the same formulas as
    // computeReward. Change them together, or the lines no longer add up to the total with the
    // gold.
    const int32_t levelPart = int32_t(std::floor(double(level) * 0.2)) + 1;
    const int32_t killPart = std::max(0, kills) / 500;
    totalReward_ = computeReward(level, kills, gold);
    if (engine::Text* t = textGoldRewardLevel.get()) t->setText(UiHelper::formatNumberLong(levelPart, PREFIX, SUFFIX));
    if (engine::Text* t = textGoldRewardKilled.get()) t->setText(UiHelper::formatNumberLong(killPart, PREFIX, SUFFIX));
    if (engine::Text* t = textTotalGoldEarned.get()) t->setText(std::to_string(totalReward_));
    // Owed at once: a run cut off from here on is still paid, once.
    RewardJournal::owe({PackageItem(PackageRewardType::Diamond, totalReward_)});

    // The groups start invisible and at twice their size, the state from which reveal fades them
    // in and shrinks them to normal.
    for (engine::CanvasGroup* g : {groupRewardLevel.get(), groupRewardKilled.get(), groupTotalGold.get()}) {
        if (!g) continue;
        g->setAlpha(0);
        g->transform()->setLocalScale({2, 2, 2});
    }
    // The callbacks run later, when the window may be gone, so they hold a Ref and check it each
    // time instead of using this.
    engine::Ref<PopupResultSurvivor> self(this);
    auto revealOf = [self](engine::Ref<engine::CanvasGroup> group) {
        return [self, group] {
            if (PopupResultSurvivor* p = self.get()) p->reveal(group.get());
        };
    };
    // The groups appear 0.8, 1.0 and 1.2 seconds after the start. The tweens begun by reveal are
    // not part of this sequence, so a group is still settling when the next one appears.
    engine::Tween::sequence()
        .appendInterval(0.8f)
        .appendCallback(revealOf(groupRewardLevel))
        .appendInterval(0.2f)
        .appendCallback(revealOf(groupRewardKilled))
        .appendInterval(0.2f)
        .appendCallback(revealOf(groupTotalGold))
        .appendInterval(0.1f)
        .setUpdate(true)
        .setLink(gameObject());
}

// Each group that appears plays the collecting sound; a missing group returns first and stays
// silent.
void PopupResultSurvivor::reveal(engine::CanvasGroup* group) {
    if (!group) return;
    engine::UiTween::fade(group, 1, 0.3f).setUpdate(true);
    engine::Tween::scale(group->transform(), 1, 0.5f).setEase(engine::Ease::OutElastic).setUpdate(true);
    if (SoundManager* s = SoundManager::instance().get()) s->playResourceCollectFlying();
}

bool PopupResultSurvivor::creditReward(int32_t multiplier) {
    if (isRewardTaken_) return false;
    // Set before the payment, so whatever comes second, another tap or an ad that ends late, gets
    // false and pays nothing.
    isRewardTaken_ = true;
    // Multiplied in 64 bits: a reward of 1,000,000,000 times 3 would not fit an int32 and is held
    // at 2,147,483,647.
    const int32_t amount = static_cast<int32_t>(std::min<int64_t>(int64_t(totalReward_) * multiplier, INT32_MAX));
    // The claim takes the place of what is owed, credited once.
    RewardJournal::settle({PackageItem(PackageRewardType::Diamond, amount)});
    // The reward is settled before it is shown or logged, so the payment does not wait on either.
    PopupListPackageReward::show(PackageRewardType::Diamond, amount, std::string(DESCRIPTION), false);
    AnalyticHelper::logEventResourceFlowTypeSource(enumName(CurrencyType::Diamond), amount, ITEM_TYPE,
                                                   gameResult_ == GameResult::Win ? "win" : "lose");
    return true;
}

void PopupResultSurvivor::grantReward(int32_t multiplier) {
    // False means the reward was credited before, and then the window is not closed and the home
    // scene not loaded a second time.
    if (!creditReward(multiplier)) return;
    Close();
    SceneHelper::loadSceneAsync(SceneHelper::SCENE_HOME);
}

void PopupResultSurvivor::onClickButtonGetReward() {
    // grantReward would refuse a second claim by itself, but without this check another tap would
    // still bring up the interstitial.
    if (isRewardTaken_) return;
    grantReward(1);
    AdHelper::showInterstitialAdValidated(nullptr);
}

// Nothing is credited at the tap, only when the ad's reward callback runs. By then the window may
// be gone or the plain reward taken: the Ref covers the first and creditReward the second. If the
// window is gone, the plain amount stays owed in the journal.
void PopupResultSurvivor::onClickButtonGetRewardAd() {
    if (isRewardTaken_) return;
    engine::Ref<PopupResultSurvivor> self(this);
    AdHelper::showRewardedVideoValidated(
        AD_ITEM_ID,
        [self] {
            if (PopupResultSurvivor* p = self.get()) p->grantReward(AD_MULTIPLIER);
        },
        nullptr);
}

void PopupResultSurvivor::onClickButtonPlayAgain() {
    // The run's reward is earned: it is credited before the scene starts over.
    creditReward(1);
    engine::Ref<PopupResultSurvivor> self(this);
    // The result of creditReward is not looked at, so playing again also works once the reward has
    // been taken. The scene change stands outside the window check and happens even when the
    // window no longer exists.
    AdManager::showInterstitialAd([self] {
        if (PopupResultSurvivor* p = self.get()) p->Close();
        SceneHelper::performSceneTransition(SceneHelper::SCENE_SURVIVOR, 0.5f, 0.5f, 0.3f);
    });
}

// ---- Template ----

namespace {

// Lays out a caption on the left and its value on the right at the same height. Only the value
// label is returned, as the caption never changes.
engine::Text* row(engine::GameObject* root, const std::string& name, const std::string& caption, float y) {
    UiBuild::LabelStyle style;
    style.size = 44;
    style.color = UiBuild::textDimColor();
    UiBuild::label(name + "Caption", root, caption, {420, 80}, {-200, y}, style);
    style.color = UiBuild::textColor();
    style.bold = true;
    return UiBuild::label(name, root, "", {320, 80}, {230, y}, style);
}

// Caption and value are children of one object with a CanvasGroup, so reveal can fade and scale
// them as one. The group is returned and the value label goes out through the reference.
engine::CanvasGroup* rewardGroup(engine::GameObject* root, const std::string& name, const std::string& caption, float y,
                                 engine::Ref<engine::Text>& value) {
    engine::GameObject* go = UiBuild::element(name, root, {760, 90}, {0, y});
    auto* group = go->addComponent<engine::CanvasGroup>();
    UiBuild::LabelStyle style;
    style.size = 46;
    style.color = UiBuild::textColor();
    UiBuild::label("Caption", go, caption, {420, 80}, {-170, 0}, style);
    style.bold = true;
    value = UiBuild::label("Value", go, "", {300, 80}, {220, 0}, style);
    return group;
}

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = UiBuild::element(std::string(PopupResultSurvivor::TYPE_NAME), parent, {900, 1400});
    UiBuild::image(root, "UI/Panel");
    root->addComponent<engine::CanvasGroup>();
    auto* window = root->addComponent<PopupResultSurvivor>();

    UiBuild::LabelStyle title;
    title.size = 80;
    title.bold = true;
    title.color = UiBuild::titleColor();
    // Both titles lie at the same place; the ItemNode holds them as its positive and negative
    // side, and setData chooses between them.
    auto* node = root->addComponent<ItemNode>();
    node->itemPositive = UiBuild::label("TitleWin", root, "Survived!", {800, 120}, {0, 590}, title)->gameObject();
    node->itemNegative = UiBuild::label("TitleLose", root, "Defeated", {800, 120}, {0, 590}, title)->gameObject();
    window->nodeWinLose = node;

    window->textSurvived = row(root, "TextSurvived", "Time survived", 430);
    window->textGoldCollected = row(root, "TextGoldCollected", "Gold collected", 340);
    window->textLevelReached = row(root, "TextLevelReached", "Level reached", 250);
    window->textEnemiesDefeated = row(root, "TextEnemiesDefeated", "Enemies defeated", 160);
    window->groupRewardLevel = rewardGroup(root, "GroupRewardLevel", "Level reward", 30, window->textGoldRewardLevel);
    window->groupRewardKilled = rewardGroup(root, "GroupRewardKilled", "Kill reward", -70, window->textGoldRewardKilled);
    window->groupTotalGold = rewardGroup(root, "GroupTotalGold", "Total diamonds", -170, window->textTotalGoldEarned);

    ButtonText* get = UiBuild::textButton("ButtonGetReward", root, "UI/ButtonGreen", "Claim", {360, 130}, {-200, -360});
    // The button stores only the action's name; registerTemplate registers the handler under the
    // same constant, so the two have to match.
    engine::bindClick(get, {std::string(PopupResultSurvivor::ACTION_GET_REWARD), ""});
    ButtonText* ad = UiBuild::textButton("ButtonGetRewardAd", root, "UI/ButtonOrange", "Claim x3 (ad)", {360, 130}, {200, -360});
    engine::bindClick(ad, {std::string(PopupResultSurvivor::ACTION_GET_REWARD_AD), ""});
    ButtonText* again = UiBuild::textButton("ButtonPlayAgain", root, "UI/Button", "Play again", {460, 120}, {0, -540});
    engine::bindClick(again, {std::string(PopupResultSurvivor::ACTION_PLAY_AGAIN), ""});
    UiBuild::applyPopupRecord(window, PopupResultSurvivor::TYPE_NAME);
    return root;
}

// With the handler as a template argument the lambda captures nothing. It finds the window from
// the clicked button's parents, so one registration serves every window built from the template.
template <void (PopupResultSurvivor::*Click)()>
void registerClick(std::string_view name) {
    engine::UiActions::registerAction(std::string(name), [](engine::GameObject* sender, const std::string&) {
        if (!sender) return;
        if (auto* window = sender->getComponentInParent<PopupResultSurvivor>()) (window->*Click)();
    });
}

}  // namespace

void PopupResultSurvivor::registerTemplate() {
    // The template and its three actions are registered together, once; later calls return here.
    if (!firstCall<&PopupResultSurvivor::registerTemplate>()) return;
    engine::Resources::registerTemplate(ResourceLoader::getPathPopup<PopupResultSurvivor>(), build);
    registerClick<&PopupResultSurvivor::onClickButtonGetReward>(ACTION_GET_REWARD);
    registerClick<&PopupResultSurvivor::onClickButtonGetRewardAd>(ACTION_GET_REWARD_AD);
    registerClick<&PopupResultSurvivor::onClickButtonPlayAgain>(ACTION_PLAY_AGAIN);
}
