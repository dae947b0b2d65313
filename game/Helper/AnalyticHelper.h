#pragma once
// What the game reports about play: runs started and ended, in-run and talent upgrades, ads, feature
// buttons, the daily reward, the wheel and free diamonds at their limits. Each operation composes an
// event name and its parameters (and for several a table-style row of texts) and hands them to the
// analytics log. Nothing is checked and nothing comes back to the caller.
#include <cstdint>
#include <string>
#include <string_view>

#include "Kestrum/Utility/EnumNames.h"

// The value names callers pass as a mode or identifier text (the name, not the number).
enum class AnalyticFeature : int32_t {
    DailyLogin = 0,
    Wheel = 1,
    FreeDiamond = 2,
    TalentBrakkan = 3,
    TalentVessimCitadel = 4,
    TalentTowerDefense = 5,
    Brakkan = 6,
    VessimSurvival = 7,
    VessimEndless = 8,
    VessimReaper = 9,
    TowerDefense = 10,
};

class AnalyticHelper {
public:
    // Parameter names.
    static constexpr const char* PARAM_ITEM_ID = "item_id";
    static constexpr const char* PARAM_LEVEL = "level";
    static constexpr const char* PARAM_DURATION = "duration";
    static constexpr const char* PARAM_GAME_STATUS = "game_status";
    static constexpr const char* PARAM_CHARACTER = "character";
    static constexpr const char* PARAM_MULTIPLY = "multiply";

    // Event names; the prefixes are followed by the mode text.
    static constexpr std::string_view PREFIX_PLAY_MODE = "play_";
    static constexpr std::string_view PREFIX_COMPLETE_LEVEL = "complete_";
    static constexpr std::string_view PREFIX_LEVEL_DURATION = "duration_";
    static constexpr std::string_view PREFIX_INGAME_UPGRADE = "ingame_upgrade_";
    static constexpr std::string_view PREFIX_UPGRADE_TALENT = "upgrade_talent_";
    static constexpr std::string_view EVENT_REQUEST_REWARDED_AD = "rewarded_ad_request";
    static constexpr std::string_view EVENT_REWARDED_AD_SUCCESS = "rewarded_ad_success";
    static constexpr std::string_view EVENT_SHOW_AD = "ad_show";
    static constexpr std::string_view EVENT_CLICK_BUTTON = "click_button";
    static constexpr std::string_view EVENT_CLAIM_DAILY_REWARD = "claim_daily_reward";
    static constexpr std::string_view EVENT_WHEEL_SPIN_MAX = "wheel_spin_max";
    static constexpr std::string_view EVENT_FREE_DIAMOND_MAX = "free_diamond_max";
    // Between the parts of composed values and names.
    static constexpr std::string_view SEPARATOR = "_";
    // Follows the hero's name when the hero of the run was lent by an ad.
    static constexpr std::string_view SUFFIX_CHARACTER_FROM_AD = "_ad";
    // The level id: one integer placeholder for the level number.
    static constexpr std::string_view FORMAT_LEVEL_ID = "Level_{0}";

    static std::string buildLevelId(int32_t level);

    static void logEventActuallyPlayMode(std::string_view mode, std::string_view levelId, std::string_view character,
                                         bool isCharacterFromAd);
    // Play time from the session record: whole seconds since the run's start mark.
    static void logEventCompleteLevel(std::string_view mode, std::string_view levelId, std::string_view status);
    static void logEventIngameUpgrade(std::string_view mode, std::string_view itemId);
    static void logEventUpgradeTalent(std::string_view mode, std::string_view levelId, std::string_view talentId);
    static void logEventRequestWatchRewardedAd(std::string_view itemId);
    static void logEventWatchRewardedAdSuccess(std::string_view itemId);
    // Carries the format's name in "item_id".
    static void logEventShowAd(std::string_view service, std::string_view format);
    static void logEventClickButton(std::string_view buttonId);
    // Carries the day in "item_id".
    static void logEventClaimDailyReward(std::string_view dayText, std::string_view multiplierText);
    static void logEventWheelSpinMax();
    static void logEventGetFreeDiamondMax();

    // These report nothing.
    static void logEventLoadAdFailed(std::string_view service, std::string_view format, std::string_view error);
    static void logEventResourceFlowTypeSource(std::string_view currency, int32_t amount, std::string_view itemType,
                                               std::string_view itemId);
    static void logEventResourceFlowTypeSink(std::string_view currency, int32_t amount, std::string_view itemType,
                                             std::string_view itemId);
    static void setUserProperty(std::string_view name, std::string_view property);
};

template <>
struct EnumNames<AnalyticFeature> {
    static constexpr std::array<std::pair<AnalyticFeature, std::string_view>, 11> table{{
        {AnalyticFeature::DailyLogin, "DailyLogin"},
        {AnalyticFeature::Wheel, "Wheel"},
        {AnalyticFeature::FreeDiamond, "FreeDiamond"},
        {AnalyticFeature::TalentBrakkan, "TalentBrakkan"},
        {AnalyticFeature::TalentVessimCitadel, "TalentVessimCitadel"},
        {AnalyticFeature::TalentTowerDefense, "TalentTowerDefense"},
        {AnalyticFeature::Brakkan, "Brakkan"},
        {AnalyticFeature::VessimSurvival, "VessimSurvival"},
        {AnalyticFeature::VessimEndless, "VessimEndless"},
        {AnalyticFeature::VessimReaper, "VessimReaper"},
        {AnalyticFeature::TowerDefense, "TowerDefense"},
    }};
};
VESSIM_ENUM_JSON(AnalyticFeature)
