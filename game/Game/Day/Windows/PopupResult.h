#pragma once
// The result of a day run: victory or defeat, up to three stars from what is left of the wall, a
// line per skill the hero held (its level, its total damage and its average damage per shot), and
// the stage's rewards scaled by the share of the levelling waves reached. The rewards are credited
// as the window first becomes active, through the same crash-safe journal as the night results, and
// the stage's progress and the achievements are recorded then too. A rewarded ad doubles every
// reward but the gems, at most three times a day across runs and once per result. Confirm fades
// home. The back key does nothing.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Records/PackageItem.h"
#include "Kestrum/UI/ButtonText.h"
#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/UI/Popup.h"
#include "Popup/ItemResultSkill.h"
#include "Popup/PanelResultReward.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PopupResult : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupResult";
    static constexpr std::string_view AD_ITEM_ID = "result_double_Day";
    static constexpr std::string_view BUTTON_DOUBLE = "ButtonDouble";
    static constexpr std::string_view BUTTON_CONFIRM = "ButtonConfirm";
    static constexpr std::string_view ACTION_DOUBLE = "PopupResult.onClickButtonDoubleReward";
    static constexpr std::string_view ACTION_CONFIRM = "PopupResult.onClickButtonConfirm";
    static constexpr int32_t DOUBLES_PER_DAY = 3;
    static constexpr float SOUND_DELAY = 0.5f;

    // ---- authored ----
    std::string prefabItemSkill{ItemResultSkill::TEMPLATE};
    engine::Ref<engine::Transform> layoutItemSkill;
    engine::Ref<ItemNode> nodeWin_Defeat;
    std::vector<engine::Ref<ItemNode>> listNodeStar;
    engine::Ref<ButtonText> buttonDouble;
    engine::Ref<PanelResultReward> panelReward;

    std::vector<PackageItem> listReward;
    bool isWin = false;
    bool isDoubled = false;

    // Stars for a run: none for a defeat; else one above 0 % of the wall, two above half, three untouched.
    static int32_t starCount(bool won, float wallPercent);
    // The share of the stage's rewards earned: levelling waves reached over the stage's waves.
    static float rewardPercent(int32_t levelNumber, int32_t totalWaveCount);

    void onClickButtonDoubleReward();
    void onClickButtonConfirm();
    bool onBackPress() override { return false; }
    int32_t shownStars() const { return shownStars_; }
    bool isConfirmed() const { return isConfirmed_; }
    const std::vector<engine::Ref<ItemResultSkill>>& listItemSkill() const { return listItemSkill_; }

    static void registerTemplate();
    const char* typeName() const override { return "PopupResult"; }

protected:
    void awake() override;
    void start() override;

private:
    void showSkills();
    void refreshDoubleButton();
    void showReward();
    void recordProgress(float wallPercent);
    void doubleReward();

    std::vector<engine::Ref<ItemResultSkill>> listItemSkill_;
    int32_t shownStars_ = 0;
    bool isConfirmed_ = false;
};
