/*
 * Settles a finished day run as its window wakes and lays that window out. On waking it reads the
 * outcome, the wall and the hero's skills from the live run objects, fills the view, then credits
 * the rewards and records progress. The credited list is kept, so that the reward panel draws the
 * same items and a later doubling works from them. Two flags, one for doubled and one for
 * confirmed, keep repeated taps and late ad callbacks from paying twice or leaving twice. The
 * second half builds the window in code and ties its buttons to their handlers by action name,
 * which has to be registered before the window is opened.
 */
#include "Game/Day/Windows/PopupResult.h"

#include <algorithm>
#include <string>

#include "Game/Day/GameController.h"
#include "Game/Day/Hero.h"
#include "Game/Day/Wall.h"
#include "Helper/MagicBookHelper.h"
#include "Helper/AchievementHelper.h"
#include "Helper/AdHelper.h"
#include "Helper/GameMode.h"
#include "Helper/ProductPackageHelper.h"
#include "Helper/StageHelper.h"
#include "Helper/TimedRewardHelper.h"
#include "Helper/TimedRewardId.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Kestrum/Utility/UiHelper.h"
#include "Popup/PopupKit.h"
#include "Helper/RewardJournal.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tween.h"

namespace {

constexpr float FADE_IN_SECONDS = 0.5f;
constexpr float STAY_SECONDS = 0.5f;
constexpr float FADE_OUT_SECONDS = 0.3f;

}  // namespace

int32_t PopupResult::starCount(bool won, float wallPercent) {
    if (!won) return 0;
    return (wallPercent > 0.f) + (wallPercent > 0.5f) + (wallPercent >= 1.f);
}

// A stage without waves earns nothing, which also keeps the division from running on zero. Level 5
// of 20 waves gives 0.25, and a level number past the wave count is held at 1, so the share never
// exceeds the full reward.
float PopupResult::rewardPercent(int32_t levelNumber, int32_t totalWaveCount) {
    if (totalWaveCount <= 0) return 0.f;
    return std::clamp(float(levelNumber) / float(totalWaveCount), 0.f, 1.f);
}

// The order matters: isWin has to be set before the stars are counted and before recordProgress
// reads it. Without a controller the run counts as a defeat, and showReward and recordProgress do
// nothing.
void PopupResult::awake() {
    const GameController* controller = GameController::instance();
    const Wall* wall = Wall::instance();
    const float p = wall ? wall->hpPercent() : 0.f;
    showSkills();
    isWin = controller && controller->gameResult() == GameResult::Win;
    if (ItemNode* node = nodeWin_Defeat.get()) node->setPositive(isWin);
    shownStars_ = starCount(isWin, p);
    for (size_t i = 0; i < listNodeStar.size(); ++i)
        if (ItemNode* star = listNodeStar[i].get()) star->setPositive(int32_t(i) < shownStars_);
    refreshDoubleButton();
    showReward();
    // The sound plays after a delay, by which time the window may be gone, so the callback holds a
    // Ref and looks it up again instead of keeping a raw pointer.
    engine::Ref<PopupResult> self(this);
    engine::Tween::delayedCall(SOUND_DELAY, [self] {
        PopupResult* w = self.get();
        SoundManager* sound = SoundManager::instance().get();
        if (!w || !sound) return;
        if (w->isWin) sound->playResultPositive();
        else sound->playResultNegative();
    }, true).setLink(gameObject());
    recordProgress(p);
}

// The panel is filled here rather than in showReward because listReward has been settled by awake,
// which runs first.
void PopupResult::start() {
    if (PanelResultReward* panel = panelReward.get()) panel->showReward(listReward);
}

// Adds one row per held skill and reads its figures from that skill's director. A skill without a
// director still gets a row, with level, damage and average all at 0.
void PopupResult::showSkills() {
    const Hero* hero = Hero::instance();
    engine::Transform* layout = layoutItemSkill.get();
    if (!hero || !layout) return;
    for (const auto& skill : hero->listUnlockedSkill()) {
        if (!skill) continue;
        engine::GameObject* go = engine::Resources::instantiate(prefabItemSkill, layout->gameObject());
        auto* item = go ? go->getComponent<ItemResultSkill>() : nullptr;
        if (!item) continue;
        const SkillDirector* director = hero->getSkillDirector(skill->skillId);
        const int32_t total = director ? director->totalDamage() : 0;
        const int32_t shots = director ? director->shotCount() : 0;
        if (engine::Image* icon = item->skillIcon.get())
            icon->setSprite(skill->sprite.empty() ? "day-windows/SkillIcon" : skill->sprite);
        PopupKit::setText(item->textSkillName, MagicBookHelper::getSkillName(*skill));
        PopupKit::setText(item->textSkillLevel,
                          PopupKit::localizedOr("result_skill_level", "Lv. {[VALUE]}",
                                                {std::to_string(director ? director->upgradedLevel() : 0)}));
        PopupKit::setText(item->textTotalDamage, UiHelper::formatNumberLong(total, "Damage ", ""));
        // Integer division drops the fraction: 1000 damage over 3 shots shows 333. A skill that
        // never fired shows 0 instead of dividing by zero.
        PopupKit::setText(item->textDps, UiHelper::formatNumberLong(shots > 0 ? total / shots : 0, "Per shot ", ""));
        listItemSkill_.emplace_back(item);
    }
}

// The label counts the doublings used, not those left: with 3 available it reads 0/3, with 1
// available 2/3. Call it again after a change to isDoubled or to the available count, since both
// decide whether the button can be pressed.
void PopupResult::refreshDoubleButton() {
    const int32_t available = TimedRewardHelper::getRewardSnapshot(TimedRewardId::ResultDouble).availableCount;
    ButtonText* button = buttonDouble.get();
    if (!button) return;
    // Two lines: on one, the count pushes the text to the button's ends.
    button->setText(PopupKit::localizedOr("result_double_count", "x2 rewards (ad)\n{[VALUE]}/3",
                                          {std::to_string(DOUBLES_PER_DAY - available)}));
    button->setInteractable(available > 0 && !isDoubled);
}

// Credits the very list it stores, so what the panel shows and what doubleReward builds on match
// what was paid. It has to run once per result, as each call credits again.
void PopupResult::showReward() {
    const GameController* controller = GameController::instance();
    if (!controller) return;
    const float percent = rewardPercent(controller->levelNumber(), controller->totalWaveCount());
    listReward = ProductPackageHelper::validateListPackageItem(controller->stageAsset().listReward, percent,
                                                              &StageHelper::randomGemGradeWeights());
    RewardJournal::credit(listReward);
}

void PopupResult::recordProgress(float wallPercent) {
    const GameController* controller = GameController::instance();
    if (!controller) return;
    const int32_t stageIndex = RunEntry::dayStageIndex;
    if (isWin) {
        // The furthest stage never moves back: winning stage index 2 opens 3, while replaying
        // index 0 afterwards leaves 3 in place.
        StageHelper::setReached(GameMode::Day, std::max(StageHelper::reachedDayIndex(), stageIndex + 1));
        // A later win with less of the wall left lowers the stage's mark: kept as the game has it.
        StageHelper::setStageRetainedPercent(stageIndex, wallPercent);
    } else {
        // The cast drops the fraction, so a time of 95.8 is stored as 95.
        StageHelper::setStageDefenseTime(stageIndex, static_cast<int32_t>(controller->time()));
    }
    // Kills count towards achievements after a defeat too; passing the day needs a win.
    AchievementHelper::setAchivementKillMonster(controller->totalKilledEnemy());
    if (isWin) AchievementHelper::setAchivementPassDay(GameController::stageId());
}

// Nothing is paid here; the reward waits for the ad's callback. Availability is read afresh
// because the button's state dates from its last refresh. Once confirmed, the window is on its way
// out and starts no ad.
void PopupResult::onClickButtonDoubleReward() {
    if (isDoubled || isConfirmed_) return;
    if (TimedRewardHelper::getRewardSnapshot(TimedRewardId::ResultDouble).availableCount <= 0) return;
    engine::Ref<PopupResult> self(this);
    AdHelper::showRewardedVideoValidated(
        AD_ITEM_ID,
        [self] {
            if (PopupResult* w = self.get()) w->doubleReward();
        },
        nullptr);
}

void PopupResult::doubleReward() {
    // The click handler's check ran before the ad, so the flag is tested again here: a second
    // callback for the same result finds it set and pays nothing.
    if (isDoubled) return;
    // The base rewards were already credited by showReward, so this pays the extra part on top of
    // them.
    RewardJournal::credit(RewardJournal::doubledPart(listReward));
    if (PanelResultReward* panel = panelReward.get()) panel->showDoubleReward();
    TimedRewardHelper::countToNextReward(TimedRewardId::ResultDouble, 1);
    // The flag and the spent use must both be in place before the refresh, or the button would
    // show the old count and stay pressable.
    isDoubled = true;
    refreshDoubleButton();
}

void PopupResult::onClickButtonConfirm() {
    if (isConfirmed_) return;
    // Set before anything else so that a second tap cannot start another scene transition; it also
    // shuts the double button's handler.
    isConfirmed_ = true;
    SceneHelper::performSceneTransition(SceneHelper::SCENE_HOME, FADE_IN_SECONDS, STAY_SECONDS, FADE_OUT_SECONDS);
    Close();
    // A player who has doubled the reward has already watched an ad for this result and is spared
    // the interstitial.
    if (!isDoubled) AdHelper::showInterstitialAdValidated(nullptr);
}

// ---- Templates ----

namespace {

constexpr engine::Vector2 SIZE{960, 1640};
// Shared by the row itself and the list height in build, so changing it resizes both together.
constexpr float SKILL_ROW_HEIGHT = 100;

// The ItemResultSkill component must sit on the returned root object, because showSkills looks for
// it there and skips a row without it. The texts start empty and are filled by showSkills.
engine::GameObject* buildSkillRow(engine::GameObject* parent) {
    engine::GameObject* go = UiBuild::element("ItemResultSkill", parent, {820, SKILL_ROW_HEIGHT});
    UiBuild::image(go, "day-windows/SkillRow")->setRaycastTarget(false);
    auto* item = go->addComponent<ItemResultSkill>();
    item->skillIcon = PopupKit::picture("SkillIcon", go, "day-windows/SkillIcon", {90, 90}, {-350, 0});
    // The name over its level; a long name is set smaller on one line rather than cut.
    item->textSkillName = PopupKit::text("TextSkillName", go, "", {250, 44}, {-170, 20}, 32, engine::Color::white(), true);
    item->textSkillName->setWrapping(false);
    item->textSkillName->setBestFit(true, 22);
    item->textSkillLevel = PopupKit::text("TextSkillLevel", go, "", {250, 40}, {-170, -24}, 28, UiBuild::textDimColor(), true);
    item->textTotalDamage = PopupKit::text("TextTotalDamage", go, "", {220, 80}, {90, 0}, 30);
    item->textDps = PopupKit::text("TextDps", go, "", {200, 80}, {300, 0}, 30, UiBuild::textDimColor());
    return go;
}

// Stacks two pictures of equal size at the same spot, one for each state of the ItemNode, so that
// switching state does not shift anything.
ItemNode* node(engine::GameObject* parent, const std::string& name, std::string_view onSprite, std::string_view offSprite,
               engine::Vector2 size, engine::Vector2 pos) {
    engine::GameObject* holder = UiBuild::element(name, parent, size, pos);
    auto* n = holder->addComponent<ItemNode>();
    n->itemPositive = PopupKit::picture("On", holder, onSprite, size, {0, 0})->gameObject();
    n->itemNegative = PopupKit::picture("Off", holder, offSprite, size, {0, 0})->gameObject();
    return n;
}

engine::GameObject* build(engine::GameObject* parent) {
    // The reward panel is instantiated by template name further down, so its templates have to be
    // registered by then.
    PanelResultReward::registerTemplates();
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::windowRoot<PopupResult>(parent, SIZE, &root);

    // Positions are offsets from the parent's centre: 1640 / 2 - 110 puts the banner's middle at
    // 710, and its 170 height then ends 25 below the window's top edge.
    engine::GameObject* banner = UiBuild::element("Banner", root, {820, 170}, {0, SIZE.y / 2 - 110});
    auto* look = banner->addComponent<ItemNode>();
    engine::GameObject* win = UiBuild::element("Win", banner, {820, 170});
    UiBuild::image(win, "day-windows/BannerWin")->setRaycastTarget(false);
    PopupKit::text("TextTitle", win, PopupKit::localizedOr("result_victory", "Victory"), {780, 130}, {0, 0}, 72,
                   engine::Color::white(), true);
    engine::GameObject* lose = UiBuild::element("Defeat", banner, {820, 170});
    UiBuild::image(lose, "day-windows/BannerLose")->setRaycastTarget(false);
    PopupKit::text("TextTitle", lose, PopupKit::localizedOr("result_defeat", "Defeat"), {780, 130}, {0, 0}, 72,
                   engine::Color::white(), true);
    look->itemPositive = win;
    look->itemNegative = lose;
    window->nodeWin_Defeat = look;

    // The stars go in from left to right, at x -190, 0 and 190 with the middle one raised by 25.
    // awake lights them by index, so two stars light the left and the middle one.
    for (int32_t i = 0; i < 3; ++i)
        window->listNodeStar.emplace_back(node(root, "Star" + std::to_string(i + 1), "day-windows/StarOn",
                                               "day-windows/StarOff", {150, 150},
                                               {float(i - 1) * 190, 520 + (i == 1 ? 25.f : 0.f)}));

    PopupKit::staticText("CaptionSkills", root, "Skills", {800, 60}, {0, 400}, 42, UiBuild::textDimColor(), true);
    // Room for a full set of skill slots, one row each.
    constexpr float ROW_GAP = 8;
    // Rows plus the gaps between them. Each further slot adds 108 to the height and lowers the
    // centre by 54, which keeps the list's top edge at 370, just under the caption.
    constexpr float LIST_HEIGHT = Hero::SKILL_SLOTS * SKILL_ROW_HEIGHT + (Hero::SKILL_SLOTS - 1) * ROW_GAP;
    window->layoutItemSkill =
        PopupKit::column(root, "LayoutItemSkill", {820, LIST_HEIGHT}, {0, 370 - LIST_HEIGHT / 2}, 820, ROW_GAP, true)->transform();

    // "Rewards" stands clear of a reward card even while the card pops in at its largest.
    constexpr float STRIP_Y = -420;
    // Half the enlarged card's height above the strip's middle. The caption's centre then adds a
    // gap of 8 and 28, half of its own height of 56.
    constexpr float cardTop = STRIP_Y + ItemResultReward::CELL.y * ItemResultReward::POP_SCALE / 2;
    PopupKit::staticText("CaptionReward", root, "Rewards", {800, 56}, {0, cardTop + 8 + 28}, 42, UiBuild::textDimColor(), true);
    engine::GameObject* strip = UiBuild::element("RewardBack", root, {880, 270}, {0, STRIP_Y});
    UiBuild::image(strip, "day-windows/RewardStrip")->setRaycastTarget(false);
    if (engine::GameObject* panel = engine::Resources::instantiate(std::string(PanelResultReward::TEMPLATE), strip))
        window->panelReward = panel->getComponent<PanelResultReward>();

    // The label is left empty because refreshDoubleButton writes it, with the current count, when
    // the window wakes.
    window->buttonDouble = PopupKit::button(std::string(PopupResult::BUTTON_DOUBLE), root, "UI/ButtonOrange", "",
                                            {420, 130}, {-225, -700}, PopupResult::ACTION_DOUBLE);
    if (engine::Text* label = window->buttonDouble->uiText()) label->setFontSize(32);
    PopupKit::button(std::string(PopupResult::BUTTON_CONFIRM), root, "UI/ButtonGreen",
                     PopupKit::localizedOr("result_confirm", "Confirm"), {400, 130}, {225, -700},
                     PopupResult::ACTION_CONFIRM);
    return root;
}

}  // namespace

// Repeated calls do nothing after the first. The action names registered here must be the same
// constants build gives to the buttons, as the name is what links a press to its handler.
void PopupResult::registerTemplate() {
    if (!firstCall<&PopupResult::registerTemplate>()) return;
    PanelResultReward::registerTemplates();
    engine::Resources::registerTemplate(std::string(ItemResultSkill::TEMPLATE), buildSkillRow);
    PopupKit::registerWindow<PopupResult>(build);
    PopupKit::registerClick<PopupResult, &PopupResult::onClickButtonDoubleReward>(ACTION_DOUBLE);
    PopupKit::registerClick<PopupResult, &PopupResult::onClickButtonConfirm>(ACTION_CONFIRM);
}
