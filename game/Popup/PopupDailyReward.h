#pragma once
// The seven-day sign-in calendar: one claim a day, the day after the last one claimed. Days 1 to 6
// give diamonds; day 7 gives hero 1 while it is not owned, diamonds once it is. A claim can be
// tripled by a rewarded ad (not the hero). The calendar starts again after every seventh claim.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/UI/Popup.h"
#include "Popup/ILvDailyReward.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PopupDailyReward : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupDailyReward";
    static constexpr int32_t HERO_ID = 1;
    static constexpr int32_t DAYS = 7;
    static constexpr std::string_view AD_PLACEMENT = "daily_reward_x3";
    static constexpr std::string_view ACTION_GET = "PopupDailyReward.onClickButtonGet";
    static constexpr std::string_view ACTION_GET_X3 = "PopupDailyReward.onClickButtonGetX3";

    // Diamonds of days 1 to 7.
    static const std::array<int32_t, DAYS> listReward;

    static PopupDailyReward* instance() { return instance_.get(); }

    engine::Ref<engine::GameObject> buttonAdx3;
    engine::Ref<engine::GameObject> buttonGet;
    engine::Ref<engine::GameObject> textComebackTmr;
    std::shared_ptr<const engine::UiMaterial> materialGrayscale = engine::UiMaterial::greyscaleMaterial();
    engine::Color colorTodayPrimary = engine::Color::rgb(32, 35, 44);
    engine::Color colorTodaySecondary = engine::Color::rgb(32, 35, 44);
    engine::Color colorNextDayPrimary = engine::Color::rgb(244, 241, 232);
    engine::Color colorNextDaySecondary = engine::Color::rgb(242, 201, 76);
    engine::Color colorClaimedPrimary = engine::Color::rgb(120, 120, 120);
    engine::Color colorClaimedSecondary = engine::Color::rgb(120, 120, 120);
    std::vector<engine::Ref<ILvDailyReward>> listItemDailyReward;

    void updateGroupDailyReward();
    void updateUI() { updateGroupDailyReward(); }
    void onClickButtonGet();
    void onClickButtonGetX3();
    void claimTheReward(int32_t multiply);
    // The claim itself (counted, stored, granted); the day index claimed, or -1 when no claim was
    // left today.
    static int32_t grantClaim(int32_t multiply);

    void awake() override;
    void onEnable() override;
    void onDestroy() override;
    static void registerTemplate();
    const char* typeName() const override { return "PopupDailyReward"; }

private:
    void showClaimed(int32_t dayIndex);
    static engine::Ref<PopupDailyReward> instance_;
};
