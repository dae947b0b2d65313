/*
 * Works out how much of each limited reward is left by comparing a stored stamp and count with the
 * clock. The public calls find the row by id, then branch on its style: fixed-hour rows compare
 * date stamps, interval rows divide elapsed time by the step. A claim first reads what is
 * available, then writes count and stamp, saves, and only then works out the wait. Two states are
 * shared: the table in memory, which updateRewardInfo may alter, and the preferences, which hold
 * the progress. Reading an interval row can also write, when its clock has to start or restart.
 */
#include "Helper/TimedRewardHelper.h"
#include "Helper/TimedRewardId.h"
#include "Helper/TimedRewardInfo.h"
#include "Helper/RewardSnapshot.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "Helper/DateTimeHelper.h"
#include "Helper/ProgressConstants.h"
#include "Kestrum/Utility/SaturatingMath.h"
#include "Helper/StaticReset.h"
#include "Kestrum/Utility/GameConfig.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace {

using Ms = std::chrono::milliseconds;
using engine::Clock;
using engine::Prefs;

constexpr int64_t MS_PER_HOUR = 3'600'000;
// Steps longer than this (about 114 years) are taken as this long, so step arithmetic stays in range.
constexpr int64_t MAX_STEP_MS = 1000LL * MS_PER_HOUR;

// Columns are id, style, hours, step limit and cycle. Every id except None has a row; an id added
// to the enum needs one here too, or its lookups report an error and answer an empty snapshot.
std::vector<TimedRewardInfo> buildTable() {
    using T = TimedRewardId;
    constexpr auto F = TimedStyle::FixedHour;
    constexpr auto I = TimedStyle::Interval;
    constexpr auto D = TimedCycle::Daily;
    return {
        {T::FreeDiamond, F, 0, 5, D},
        {T::Stamina, I, 0.16666667f, 30, D},  // one point every 10 minutes, at most 30
        {T::CommonGemSupply, F, 0, 1, D},
        {T::SparklingGemSupply, F, 0, 1, D},
        {T::TicketAd, F, 0, 4, D},
        {T::Ticket30Mins, F, 0, 1, D},
        {T::TicketBuyGem, F, 0, 2, D},
        {T::PackageGold1, F, 0, 1, D},
        {T::PackageBlueprint, F, 0, 10, D},
        {T::PackageMagicRune, F, 0, 10, D},
        {T::PackageTomeOfInheritance, F, 0, 10, D},
        {T::PackageRuneStone, F, 0, 10, D},
        {T::ResultDouble, F, 0, 3, D},
        {T::ValuePackStamina1, F, 0, 1, D},
        {T::ValuePackStamina2, F, 0, 1, D},
        {T::ValuePackMagicRune, F, 0, 1, D},
        {T::ValuePackGold, F, 0, 1, D},
        {T::MagicScrollFree, F, 0, 1, D},
        {T::WorkshopGold, I, 1, 1, D},
        {T::WorkshopBlueprint, I, 1, 1, D},
        {T::WorkshopGem, I, 1, 1, D},
        {T::WorkshopGoldFree, F, 0, 1, D},
        {T::WorkshopBlueprintFree, F, 0, 1, D},
        {T::WorkshopGemFree, F, 0, 1, D},
        {T::ValueMonthlyPassRewardDaily, F, 0, 1, D},
        {T::DailyReward, F, 0, 1, D},
        {T::RouletteAd, F, 0, 20, D},
        {T::ShopDiamondAd, F, 0, 2, D},
        {T::ReaperGameStartAd, F, 0, 10, D},
        {T::BlitzDay, F, 0, 4, D},
        {T::BlitzNight, F, 0, 4, D},
    };
}

// Kept apart from rows() so that resetTable can clear the vector without building it first.
std::vector<TimedRewardInfo>& table() {
    static std::vector<TimedRewardInfo> rows;
    return rows;
}

void resetTable() { table().clear(); }

// The table, built at the first use of each run (a run's changes do not outlive it).
std::vector<TimedRewardInfo>& rows() {
    whenRestarted<TimedRewardHelper>(&resetTable);
    auto& t = table();
    if (t.empty()) t = buildTable();
    return t;
}

// The pointer leads into the vector itself, so updateRewardInfo changes the row in place. It holds
// until resetTable clears the table, as no row is added after the build.
TimedRewardInfo* findRow(TimedRewardId id) {
    for (auto& row : rows())
        if (row.rewardId == id) return &row;
    return nullptr;
}

int64_t toMs(Clock::TimePoint t) { return std::chrono::duration_cast<Ms>(t.time_since_epoch()).count(); }
int64_t nowMs() { return toMs(Clock::now()); }
Clock::TimePoint fromMs(int64_t ms) { return Clock::TimePoint(std::chrono::duration_cast<Clock::TimePoint::duration>(Ms(ms))); }

// One step of an Interval row in whole milliseconds; 0 for a step that is not a positive number.
int64_t stepMs(const TimedRewardInfo& info) {
    // For stamina, 0.16666667 h comes out a tiny fraction above 600000 ms, and the rounding below
    // makes it exactly 600000.
    const double ms = static_cast<double>(info.timedHourEachStep) * static_cast<double>(MS_PER_HOUR);
    // Written as a negation so that NaN is caught as well. Callers take 0 as "no step" and must
    // test for it before dividing.
    if (!(ms > 0)) return 0;
    // The cap is applied before rounding because llround has no defined result for an infinite or
    // oversized value.
    return std::min<int64_t>(std::llround(std::min(ms, static_cast<double>(MAX_STEP_MS))), MAX_STEP_MS);
}

int64_t saturatingMul(int64_t a, int64_t b) {
    int64_t out = 0;
    // The signs of the factors tell which way the true product left the range.
    if (__builtin_mul_overflow(a, b, &out)) return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
    return out;
}

int64_t saturatingAdd64(int64_t a, int64_t b) {
    int64_t out = 0;
    // A sum can overflow only when both terms have the same sign, so the sign of b is enough to
    // pick the bound.
    if (__builtin_add_overflow(a, b, &out)) return b < 0 ? INT64_MIN : INT64_MAX;
    return out;
}

// Brings a raw count into 0 to limit: 28 stored plus 5 gained with a limit of 30 gives 30. A
// negative count arises when the clock stands well before the stamp.
int32_t clampCount(int64_t v, int32_t limit) {
    if (v < 0) return 0;
    return static_cast<int32_t>(std::min<int64_t>(v, limit));
}

int32_t toInt32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

std::string storedStampText(TimedRewardId id) { return Prefs::getString(TimedRewardHelper::stampKey(id), ""); }

// Does not save; each caller does so after its last write.
void storeStampNow(TimedRewardId id) { Prefs::setString(TimedRewardHelper::stampKey(id), GameConfig::formatDateTime(Clock::now())); }

std::optional<int64_t> parsedStampMs(const std::string& text) {
    const auto t = GameConfig::parseDateTime(text);
    if (!t) return std::nullopt;
    return toMs(*t);
}

// The stamp of an Interval row; none while its clock has never started. A stamp that does not read
// (a damaged save) would answer no step for ever, because only a claim rewrites it and nothing
// claims a row without steps: its clock restarts now instead, and the new stamp is stored.
std::optional<int64_t> intervalStampMs(TimedRewardId id) {
    const std::string text = storedStampText(id);
    // An empty text means the clock never started, which is not damage: nothing is logged or
    // stored here, and secondsToNextStep starts the clock.
    if (text.empty()) return std::nullopt;
    if (const auto stamp = parsedStampMs(text)) return stamp;
    engine::Log::notice("timed reward " + enumName(id) + ": the stored stamp is damaged; its clock restarts now");
    storeStampNow(id);
    Prefs::save();
    // Formatting drops the fraction of a second: answer the instant that was stored.
    if (const auto stamp = parsedStampMs(storedStampText(id))) return stamp;
    return nowMs();
}

int32_t availableFixedHour(const TimedRewardInfo& info) {
    const int32_t stored = Prefs::getInt(TimedRewardHelper::stampKey(info.rewardId), 0);
    const int32_t period = TimedRewardHelper::currentPeriodStamp(info);
    // 0 stands for a row never claimed. The stored count is ignored here, since it belongs to an
    // earlier period.
    if (stored == 0 || stored < period) return std::max(info.stepLimit, 0);  // a new period refills the row
    if (stored != period) return 0;  // a stamp in the future: the clock was set back
    const int32_t remaining = Prefs::getInt(TimedRewardHelper::countKey(info.rewardId), 0);
    // Clamped again because updateRewardInfo may have lowered the limit since the claim: 5 stored
    // under a new limit of 3 gives 3.
    return clampCount(remaining, info.stepLimit);
}

int32_t availableInterval(const TimedRewardInfo& info) {
    const auto stamp = intervalStampMs(info.rewardId);
    const int64_t step = stepMs(info);
    // Without a stamp the answer is 0 even if a count is stored, and the step test protects the
    // division below.
    if (!stamp || step <= 0) return 0;
    const int64_t remaining = Prefs::getInt(TimedRewardHelper::countKey(info.rewardId), 0);
    // With a 10-minute step, a stamp 25 minutes old and 3 stored, 2 steps are gained and 5 are
    // available.
    const int64_t gained = (nowMs() - *stamp) / step;  // whole steps, cut toward zero
    return clampCount(remaining + gained, info.stepLimit);
}

int64_t secondsToNextPeriod(const TimedRewardInfo& info) {
    return info.timedCycle == TimedCycle::Weekly ? DateTimeHelper::getTimeLeftUntilNextWeek()
                                                 : DateTimeHelper::getTimeLeftUntilTomorrow();
}

int64_t secondsToNextStep(const TimedRewardInfo& info) {
    // Checked before intervalStampMs, which answers none for an empty text and would lead to a
    // wait of 0.
    if (storedStampText(info.rewardId).empty()) {
        // The row's clock starts at its first query.
        storeStampNow(info.rewardId);
        Prefs::save();
        return static_cast<int64_t>(static_cast<double>(info.timedHourEachStep) * 3600.0);
    }
    const auto stamp = intervalStampMs(info.rewardId);
    const int64_t step = stepMs(info);
    if (!stamp || step <= 0) return 0;
    // The first stamp + k steps that is not earlier than one second from now.
    const int64_t target = nowMs() + 1000;
    const int64_t behind = target - *stamp;
    // Rounds up to whole steps. With a step of 600 s and a stamp 1500 s old, behind is 1501 s, k
    // is 3, the next step falls at 1800 s and the answer is 300.
    const int64_t k = behind <= step ? 1 : behind / step + (behind % step != 0 ? 1 : 0);
    const int64_t next = saturatingAdd64(*stamp, saturatingMul(k, step));
    return (next - nowMs()) / 1000;
}

RewardSnapshot claimFixedHour(const TimedRewardInfo& info, int32_t steps) {
    // Claiming more than is available is not refused: the remainder just stops at 0, so a caller
    // that must not overdraw checks the count first.
    const int64_t left = static_cast<int64_t>(availableFixedHour(info)) - steps;
    const int32_t remaining = left > 0 ? toInt32(left) : 0;
    Prefs::setInt(TimedRewardHelper::countKey(info.rewardId), remaining);
    // The count is valid only together with this stamp. Without it, availableFixedHour would take
    // the row for one of an older period and answer the full limit again.
    Prefs::setInt(TimedRewardHelper::stampKey(info.rewardId), TimedRewardHelper::currentPeriodStamp(info));
    Prefs::save();
    // The wait is given only when nothing is left; with steps remaining it is 0.
    // getRewardSnapshot, by contrast, always gives it.
    return {remaining, left <= 0 ? secondsToNextPeriod(info) : 0};
}

RewardSnapshot claimInterval(const TimedRewardInfo& info, int32_t steps) {
    const int32_t available = availableInterval(info);
    int64_t newStamp = nowMs();
    // A full row restarts its clock: the time spent full is not carried over. Otherwise the stamp
    // moves on by whole steps, so the part of a step already elapsed is kept.
    if (available != info.stepLimit)
        if (const auto stamp = intervalStampMs(info.rewardId)) newStamp = saturatingAdd64(*stamp, saturatingMul(stepMs(info), steps));
    const int64_t left = static_cast<int64_t>(available) - steps;
    const int32_t remaining = left > 0 ? toInt32(left) : 0;
    Prefs::setString(TimedRewardHelper::stampKey(info.rewardId), GameConfig::formatDateTime(fromMs(newStamp)));
    Prefs::setInt(TimedRewardHelper::countKey(info.rewardId), remaining);
    Prefs::save();
    // Must follow the writes above, because secondsToNextStep reads the stamp back from the
    // preferences.
    return {remaining, left <= 0 ? secondsToNextStep(info) : 0};
}

const TimedRewardInfo* rowOrReport(TimedRewardId id, const char* operation) {
    const TimedRewardInfo* info = TimedRewardHelper::getRewardInfo(id);
    if (!info) engine::Log::error(std::string("TimedRewardHelper.") + operation + ": no row for " + enumName(id));
    return info;
}

}  // namespace

// The key holds the id's name, not its number, so renaming an entry in EnumNames would lose that
// row's stored state. Interval rows keep a text under this key and fixed-hour rows an integer.
std::string TimedRewardHelper::stampKey(TimedRewardId id) { return std::string(ProgressText::KEY_TIMED_STAMP_PREFIX) + enumName(id); }
std::string TimedRewardHelper::countKey(TimedRewardId id) { return std::string(ProgressText::KEY_TIMED_COUNT_PREFIX) + enumName(id); }

const TimedRewardInfo* TimedRewardHelper::getRewardInfo(TimedRewardId rewardId) { return findRow(rewardId); }

int32_t TimedRewardHelper::currentPeriodStamp(const TimedRewardInfo& info) {
    if (info.timedCycle == TimedCycle::Weekly) return DateTimeHelper::getNowWeekInt();
    const auto today = Clock::nowLocal();
    // updateRewardInfo does not check the hours of a fixed-hour row, so they are held to one day
    // here.
    const int64_t dayStartMs = std::llround(std::clamp(static_cast<double>(info.timedHourEachStep), 0.0, 24.0) * MS_PER_HOUR);
    const int64_t periodStart = toMs(Clock::fromLocal(today.year, today.month, today.day)) + dayStartMs;
    // Before the period's start the previous date still applies: with a start at 5, 03:00 on the
    // 10th belongs to the 9th. Noon keeps the conversion clear of clock changes around midnight.
    const auto date = nowMs() > periodStart ? today : Clock::toLocal(Clock::fromLocal(today.year, today.month, today.day - 1, 12));
    // Year, month and day are packed in that order so that comparing the integers compares the
    // dates.
    return date.year * 10000 + date.month * 100 + date.day;
}

int32_t TimedRewardHelper::getAvailableRewardCount(const TimedRewardInfo& info) {
    return info.timedStyle == TimedStyle::Interval ? availableInterval(info) : availableFixedHour(info);
}

RewardSnapshot TimedRewardHelper::getRewardSnapshot(TimedRewardId id) {
    const TimedRewardInfo* info = rowOrReport(id, "getRewardSnapshot");
    if (!info) return {};
    // Taken before the wait: on a row without a stamp the count is 0, and the wait then starts its
    // clock.
    const int32_t available = getAvailableRewardCount(*info);
    return {available, info->timedStyle == TimedStyle::Interval ? secondsToNextStep(*info) : secondsToNextPeriod(*info)};
}

RewardSnapshot TimedRewardHelper::countToNextReward(TimedRewardId id, int32_t steps) {
    const TimedRewardInfo* info = rowOrReport(id, "countToNextReward");
    if (!info) return {};
    if (steps < 0) {
        engine::Log::error("TimedRewardHelper.countToNextReward refuses a negative step count " + std::to_string(steps));
        // A negative count would add steps instead of taking them: 3 available less -2 would leave
        // 5.
        steps = 0;
    }
    return info->timedStyle == TimedStyle::Interval ? claimInterval(*info, steps) : claimFixedHour(*info, steps);
}

RewardSnapshot TimedRewardHelper::clearRemainingReward(TimedRewardId id) {
    const TimedRewardInfo* info = rowOrReport(id, "clearRemainingReward");
    if (!info) return {};
    Prefs::setInt(countKey(id), 0);
    if (info->timedStyle == TimedStyle::Interval) {
        // Stored before the wait is computed, so that the wait runs from this moment and comes to
        // about one full step.
        storeStampNow(id);
        Prefs::save();
        return {0, secondsToNextStep(*info)};
    }
    Prefs::setInt(stampKey(id), DateTimeHelper::getNowDateInt());
    Prefs::save();
    return {0, secondsToNextPeriod(*info)};
}

void TimedRewardHelper::updateRewardInfo(TimedRewardId rewardId, float timedHourEachStep, int32_t stepLimit) {
    TimedRewardInfo* row = findRow(rewardId);
    if (!row) return;
    // The negated test also refuses NaN. A zero step would leave an interval row without any gain,
    // as stepMs answers 0 for it.
    if (stepLimit < 0 || (row->timedStyle == TimedStyle::Interval && !(timedHourEachStep > 0 && std::isfinite(timedHourEachStep)))) {
        engine::Log::error("TimedRewardHelper.updateRewardInfo refuses " + std::to_string(timedHourEachStep) + " h and limit " +
                           std::to_string(stepLimit) + " for " + enumName(rewardId));
        return;
    }
    row->timedHourEachStep = timedHourEachStep;
    row->stepLimit = stepLimit;
}

int32_t TimedRewardHelper::getStepLimitCount(std::span<const TimedRewardId> ids) {
    int32_t sum = 0;
    // An id listed twice counts twice, and one without a row adds nothing.
    for (const TimedRewardId id : ids)
        if (const TimedRewardInfo* row = findRow(id)) sum = saturatingAdd(sum, row->stepLimit);
    return sum;
}
