/*
 * Turns play events into names, parameters and rows of text for the analytics log. Most operations
 * build a name from a prefix and the mode, send one event through sendText, and some add a row
 * that repeats the event with extra columns. The functions keep no state of their own; only the
 * run's play time is fetched from elsewhere, from the session recorder.
 */
#include "Helper/AnalyticHelper.h"

#include "Helper/AnalyticsLog.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "Kestrum/Utility/TUtils.h"

namespace {

std::string join(std::string_view a, std::string_view b) {
    std::string s(a);
    s += b;
    return s;
}
// The inner result is a temporary that lives until the outer join has copied it, so passing it on
// as a view is fine.
std::string join(std::string_view a, std::string_view b, std::string_view c) { return join(join(a, b), c); }

using Params = std::vector<std::pair<std::string, nlohmann::json>>;

// Sends an event with exactly one text parameter. The value is copied into the JSON, so the view
// need only last for this call.
void sendText(const std::string& name, const char* param, std::string_view value) {
    AnalyticsLog::event(name, Params{{param, std::string(value)}});
}

}  // namespace

// Level 3 gives "Level_3".
std::string AnalyticHelper::buildLevelId(int32_t level) { return TUtils::FormatString(FORMAT_LEVEL_ID, level); }

// The event carries only the level, while the hero appears only in the row. A hero "Hero 5" lent
// by an ad is written there as "Hero 5_ad".
void AnalyticHelper::logEventActuallyPlayMode(std::string_view mode, std::string_view levelId, std::string_view character,
                                              bool isCharacterFromAd) {
    const std::string name = join(PREFIX_PLAY_MODE, mode);
    const std::string hero = isCharacterFromAd ? join(character, SUFFIX_CHARACTER_FROM_AD) : std::string(character);
    sendText(name, PARAM_LEVEL, levelId);
    AnalyticsLog::row({name, std::string(levelId), hero});
}

// Sends two events and one row. Mode "VessimSurvival", level "Level_1" and status "win" give
// "complete_VessimSurvival" with game_status "Level_1_win", then "duration_VessimSurvival_Level_1"
// with the play time. The row joins the first name, the status text and the play time.
void AnalyticHelper::logEventCompleteLevel(std::string_view mode, std::string_view levelId, std::string_view status) {
    const std::string nameA = join(PREFIX_COMPLETE_LEVEL, mode);
    const std::string statusText = join(levelId, SEPARATOR, status);
    sendText(nameA, PARAM_GAME_STATUS, statusText);

    const SessionRecorder* session = SessionRecorder::instance().get();
    // Without a session recorder the run is still reported, with a play time of 0.
    const int32_t playtime = session ? session->getPlaytime() : 0;
    const std::string nameB = join(join(PREFIX_LEVEL_DURATION, mode), SEPARATOR, levelId);
    AnalyticsLog::event(nameB, Params{{PARAM_DURATION, playtime}});

    AnalyticsLog::row({nameA, statusText, std::to_string(playtime)});
}

void AnalyticHelper::logEventIngameUpgrade(std::string_view mode, std::string_view itemId) {
    const std::string name = join(PREFIX_INGAME_UPGRADE, mode);
    sendText(name, PARAM_ITEM_ID, itemId);
    AnalyticsLog::row({name, std::string(itemId)});
}

// The same upgrade is sent twice, once per mode with the level as parameter, and once per mode and
// level with the talent as parameter. For mode "TalentBrakkan" and level "Level_2" the second name
// is "upgrade_talent_TalentBrakkan_Level_2", and the row uses that one.
void AnalyticHelper::logEventUpgradeTalent(std::string_view mode, std::string_view levelId, std::string_view talentId) {
    const std::string first = join(PREFIX_UPGRADE_TALENT, mode);
    sendText(first, PARAM_LEVEL, levelId);
    const std::string second = join(first, SEPARATOR, levelId);
    sendText(second, PARAM_ITEM_ID, talentId);
    AnalyticsLog::row({second, std::string(talentId)});
}

void AnalyticHelper::logEventRequestWatchRewardedAd(std::string_view itemId) {
    sendText(std::string(EVENT_REQUEST_REWARDED_AD), PARAM_ITEM_ID, itemId);
}

void AnalyticHelper::logEventWatchRewardedAdSuccess(std::string_view itemId) {
    sendText(std::string(EVENT_REWARDED_AD_SUCCESS), PARAM_ITEM_ID, itemId);
}

// The service is ignored; only the format reaches the log.
void AnalyticHelper::logEventShowAd(std::string_view /*service*/, std::string_view format) {
    sendText(std::string(EVENT_SHOW_AD), PARAM_ITEM_ID, format);
}

void AnalyticHelper::logEventClickButton(std::string_view buttonId) {
    const std::string name(EVENT_CLICK_BUTTON);
    sendText(name, PARAM_ITEM_ID, buttonId);
    AnalyticsLog::row({name, std::string(buttonId)});
}

// The multiplier goes into the row only, so the event alone does not tell a multiplied claim from
// a plain one.
void AnalyticHelper::logEventClaimDailyReward(std::string_view dayText, std::string_view multiplierText) {
    const std::string name(EVENT_CLAIM_DAILY_REWARD);
    sendText(name, PARAM_ITEM_ID, dayText);
    AnalyticsLog::row({name, std::string(dayText), std::string(multiplierText)});
}

void AnalyticHelper::logEventWheelSpinMax() {
    const std::string name(EVENT_WHEEL_SPIN_MAX);
    AnalyticsLog::event(name, {});
    AnalyticsLog::row({name});
}

void AnalyticHelper::logEventGetFreeDiamondMax() {
    const std::string name(EVENT_FREE_DIAMOND_MAX);
    AnalyticsLog::event(name, {});
    AnalyticsLog::row({name});
}

// The bodies are empty on purpose of the interface: callers may call these freely and nothing is
// logged.
void AnalyticHelper::logEventLoadAdFailed(std::string_view, std::string_view, std::string_view) {}
void AnalyticHelper::logEventResourceFlowTypeSource(std::string_view, int32_t, std::string_view, std::string_view) {}
void AnalyticHelper::logEventResourceFlowTypeSink(std::string_view, int32_t, std::string_view, std::string_view) {}
void AnalyticHelper::setUserProperty(std::string_view, std::string_view) {}
