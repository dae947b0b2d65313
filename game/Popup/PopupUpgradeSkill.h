#pragma once
// The level-up pick of the day run and of the survivor-style run.
//
// Day run: each opening draws up to three different choices, weighted, from what the day hero may
// take now: the unlocking of a new skill while a slot is free (three times as likely) and each
// upgrade whose magic-book level is reached and whose dependencies are taken. The entries slide in
// from the right; a tap applies the choice to the hero, shuts the window's input, and closes it
// 0.95 s later, and its on-closed action resumes the run. Once per run the three may be drawn again
// by watching a rewarded ad.
//
// Survivor-style run: the choices are the next steps of the upgrade tracks that are not fully
// upgraded, up to three different tracks drawn with equal chances, each shown with its title and
// the lines of its next step. The window holds the run still while it is open (the run's pause, so
// monsters, skills, the clock and the food in flight all wait) and lets it go on when the picked
// step has been applied; the run's level-up queue goes on when the window has closed. There is no
// redraw by ad in this run.
//
// With fewer candidates than entries only those that exist are shown; with none, or outside both
// runs, the window opens and closes at once so that its caller goes on. A tap on a choice while
// neither run exists only closes the window.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Kestrum/UI/Popup.h"
#include "Kestrum/Utility/WeightedRandomizer.h"
#include "Popup/ILvUpgradeSkill.h"
#include "Records/SkillAsset/SkillUpgradeAsset.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class TrackUpgradeRun;
class UpgradePickHero;
struct UpgradeSingleTypeAsset;

class PopupUpgradeSkill : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupUpgradeSkill";
    static constexpr std::string_view AD_ITEM_ID = "upgrade_skill_refresh";
    static constexpr std::string_view ACTION_PICK = "ILvUpgradeSkill.onClick";
    static constexpr std::string_view ACTION_REFRESH = "PopupUpgradeSkill.onClickButtonRefresh";
    static constexpr std::string_view BUTTON_REFRESH = "ButtonRefresh";
    static constexpr std::string_view ITEM_NAME = "ItemUpgrade";  // entries are ItemUpgrade0, 1, 2
    static constexpr int32_t ITEM_COUNT = 3;
    static constexpr float UNLOCK_WEIGHT = 3.f;
    static constexpr float UPGRADE_WEIGHT = 1.f;
    static constexpr float CLOSE_DELAY = 0.95f;
    static constexpr float REFRESH_DELAY = 0.3f;
    static constexpr float EXIT_SECONDS = 0.5f;

    static PopupUpgradeSkill* instance() { return instance_.get(); }
    // A day run is under way (its controller exists): the window has something to offer.
    static bool hasDayRun();
    // A survivor-style run is under way and not over.
    static bool hasSurvivorRun();

    // ---- authored ----
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::vector<engine::Ref<ILvUpgradeSkill>> listItem;
    engine::Ref<engine::GameObject> buttonRefresh;

    WeightedRandomizer<std::shared_ptr<SkillUpgradeAsset>> randomizer;
    std::vector<float> listOriginalX;

    // The candidates and their weights for this hero now, in offer order.
    static WeightedRandomizer<std::shared_ptr<SkillUpgradeAsset>> candidatesFor(const UpgradePickHero& hero);
    // The survivor-style run's candidates: the indices of the tracks that still have a next step,
    // each with weight 1.
    static WeightedRandomizer<int32_t> survivorCandidates(const std::vector<UpgradeSingleTypeAsset>& tracks);
    WeightedRandomizer<int32_t> survivorRandomizer;
    // Seconds entry i takes to slide in: the last entry arrives first.
    static float slideSeconds(int32_t index) { return float(ITEM_COUNT - index) * 0.2f - 0.05f; }

    void fillChoices();
    void pick(ILvUpgradeSkill* item);
    void onClickButtonRefresh();
    bool isPicked() const { return isPicked_; }
    // The window holds the survivor-style run still (from its draw to its pick).
    bool isHoldingRun() const { return isHoldingRun_; }
    bool onBackPress() override { return false; }
    void onEnable() override;
    void onDestroy() override;

    static void registerTemplate();
    const char* typeName() const override { return "PopupUpgradeSkill"; }

protected:
    void awake() override { instance_ = this; }

private:
    void drawChoices();
    void fillSurvivorChoices(TrackUpgradeRun& controller);
    void pickSurvivor(ILvUpgradeSkill* chosen);
    void playExit(ILvUpgradeSkill* chosen);
    void releaseRun();
    void slideIn();
    // The screen's right edge in the cards' parent's units, the window at its resting size.
    float screenRightEdge() const;
    // Closes on the next frame, after the caller has set its on-closed action.
    void closeSoon();

    static inline engine::Ref<PopupUpgradeSkill> instance_;
    bool hasRecordedX_ = false;
    bool isPicked_ = false;
    bool isHoldingRun_ = false;
};
