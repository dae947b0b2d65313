#pragma once
// The day run's level-up pick. Each opening draws up to three different choices, weighted, from
// what the day hero may take now: the unlocking of a new skill while a slot is free (three times as
// likely) and each upgrade whose magic-book level is reached and whose dependencies are taken.
// The entries slide in from the right; a tap applies the choice to the hero, shuts the window's
// input, and closes it 0.95 s later, and its on-closed action resumes the run. Once per run the
// three may be drawn again by watching a rewarded ad.
//
// With fewer candidates than entries only those that exist are shown; with none, or outside a day
// run (no day controller), the window opens and closes at once so that its caller goes on.
// A tap on a choice while no day controller exists only closes the window.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Game/SkillAsset/SkillUpgradeAsset.h"
#include "Kestrum/UI/Popup.h"
#include "Kestrum/Utility/WeightedRandomizer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Hero;

// One choice of the pick.
class ILvUpgradeSkill : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textEffect;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::shared_ptr<SkillUpgradeAsset> upgradeAsset;

    void setData(std::shared_ptr<SkillUpgradeAsset> upgrade);
    void onClick();

    const char* typeName() const override { return "ILvUpgradeSkill"; }
};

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

    // ---- authored ----
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::vector<engine::Ref<ILvUpgradeSkill>> listItem;
    engine::Ref<engine::GameObject> buttonRefresh;

    WeightedRandomizer<std::shared_ptr<SkillUpgradeAsset>> randomizer;
    std::vector<float> listOriginalX;

    // The candidates and their weights for this hero now, in offer order.
    static WeightedRandomizer<std::shared_ptr<SkillUpgradeAsset>> candidatesFor(const Hero& hero);
    // Seconds entry i takes to slide in: the last entry arrives first.
    static float slideSeconds(int32_t index) { return float(ITEM_COUNT - index) * 0.2f - 0.05f; }

    void fillChoices();
    void pick(ILvUpgradeSkill* item);
    void onClickButtonRefresh();
    bool isPicked() const { return isPicked_; }
    bool onBackPress() override { return false; }
    void onEnable() override;

    static void registerTemplate();
    const char* typeName() const override { return "PopupUpgradeSkill"; }

protected:
    void awake() override { instance_ = this; }

private:
    void drawChoices();
    void slideIn();
    // Closes on the next frame, after the caller has set its on-closed action.
    void closeSoon();

    static inline engine::Ref<PopupUpgradeSkill> instance_;
    bool hasRecordedX_ = false;
    bool isPicked_ = false;
};
