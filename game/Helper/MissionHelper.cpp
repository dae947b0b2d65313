/*
 * Keeps a day clock and the task progress stored against it. init() fills the cached fields from
 * the preferences and the clocks, and the getters reach it through ensureLoaded().
 * getCurrentDayIndex() adds up those fields and the run time, and the day it gives both gates the
 * daily writes and becomes part of their keys. Setters save at once, while progress reads go to
 * the preferences each time, so only the clock's parts can grow stale in memory.
 */
#include "Helper/MissionHelper.h"

#include <chrono>
#include <string>

#include "Helper/HomeFeatureConstants.h"
#include "Helper/LocalizationHelper.h"
#include "Kestrum/Utility/SaturatingCast.h"
#include "Kestrum/Utility/SaturatingMath.h"
#include "Helper/StaticReset.h"
#include "Helper/StoredValue.h"
#include "Kestrum/Utility/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"

namespace {

using engine::Prefs;
const std::string KEY_START(HomeFeatureText::KEY_MISSION_START);
const std::string KEY_OFFSET(HomeFeatureText::KEY_MISSION_ELAPSED_OFFSET);
const std::string KEY_STATE(HomeFeatureText::KEY_MISSION_PROGRESS_STATE);

TaskInfo task(TaskType type, std::string_view term, int level = 0) {
    TaskInfo t;
    t.type = type;
    // Level 0 means the term takes no value; a positive level is passed to the localised text as
    // its argument.
    t.description = level > 0 ? LocalizationHelper::getLocalizedText(term, {std::to_string(level)})
                              : LocalizationHelper::getLocalizedText(term);
    t.target = 1;
    return t;
}

}  // namespace

const std::vector<TaskInfo>& MissionHelper::listTask() {
    // Built at the first call and kept, so the localisation must be ready by then; the
    // descriptions stay as they were first looked up.
    static const std::vector<TaskInfo> tasks{
        task(TaskType::FindBed, TERM_FIND_BED),
        task(TaskType::UpgradeBedLv2, TERM_UPGRADE_BED, 2),
        task(TaskType::UpgradeDoorLv2, TERM_UPGRADE_DOOR, 2),
        task(TaskType::BuildTurret, TERM_BUILD_TURRET),
        task(TaskType::UpgradeTurretLv3, TERM_UPGRADE_TURRET, 3),
        task(TaskType::BuildSolarPower, TERM_BUILD_SOLAR),
    };
    return tasks;
}

// Clearing loaded_ is what matters most: the next getter then runs init() again instead of
// answering from the zeroed fields.
void MissionHelper::reset() {
    loaded_ = false;
    started_ = false;
    elapsedSecondOffset_ = 0;
    secondsToProgramStart_ = 0;
}

int64_t MissionHelper::secondsSinceProgramStart() { return truncateToInt64(engine::Time::unscaledTimeAsDouble()); }

void MissionHelper::init() {
    whenRestarted<MissionHelper>(&reset);
    loaded_ = true;
    started_ = Prefs::hasKey(KEY_START);
    elapsedSecondOffset_ = storedCount(KEY_OFFSET);
    if (!started_) setDateStart3DaysMission(engine::Clock::now());
    // The moment the program started is worked back from the wall clock by the run time. Its
    // distance from the stored start is cached, so later day queries need only the run time. On
    // the very first run the distance is negative: a start stored 12 s into the run gives about
    // -12, which cancels the run time already spent.
    const auto programStart = engine::Clock::now() -
                              std::chrono::duration_cast<engine::Clock::TimePoint::duration>(
                                  std::chrono::duration<double>(engine::Time::unscaledTimeAsDouble()));
    const double seconds = std::chrono::duration<double>(programStart - getDateStart3DaysMission()).count();
    secondsToProgramStart_ = truncateToInt32(seconds);
}

void MissionHelper::ensureLoaded() {
    if (!loaded_) init();
}

bool MissionHelper::started() {
    ensureLoaded();
    return started_;
}

int32_t MissionHelper::elapsedSecondOffset() {
    ensureLoaded();
    return elapsedSecondOffset_;
}

int32_t MissionHelper::secondsToProgramStart() {
    ensureLoaded();
    return secondsToProgramStart_;
}

int32_t MissionHelper::getCurrentDayIndex() {
    ensureLoaded();
    // Run time, offset and distance together give the seconds since the stored start plus the
    // offset. For example 600 + 0 + 90000 = 90600, and 90600 / 86400 gives day 1. The sum is made
    // in 64 bits because two large 32-bit parts could overflow.
    const int64_t total = secondsSinceProgramStart() + elapsedSecondOffset_ + secondsToProgramStart_;
    return static_cast<int32_t>(total / SECONDS_PER_DAY);
}

// Leaves secondsToProgramStart_ as it was, so the day index follows a new date only after the next
// init().
void MissionHelper::setDateStart3DaysMission(engine::Clock::TimePoint date) {
    Prefs::setString(KEY_START, GameConfig::formatDateTime(date));
    Prefs::save();
    started_ = true;
}

engine::Clock::TimePoint MissionHelper::getDateStart3DaysMission() {
    if (!Prefs::hasKey(KEY_START)) {
        const auto now = engine::Clock::now();
        setDateStart3DaysMission(now);
        return now;
    }
    if (const auto date = GameConfig::parseDateTime(Prefs::getString(KEY_START))) return *date;
    return engine::Clock::TimePoint{};
}

std::string MissionHelper::getKeySTimestampStart3DaysMission() { return KEY_START; }

// The parts of this key locate saved progress: changing the prefix, the enum's text or the
// separator leaves the values stored so far unread.
std::string MissionHelper::taskKey(TaskType type, int32_t dayIndex) {
    return std::string(HomeFeatureText::KEY_MISSION_TASK_PREFIX) + enumName(type) +
           std::string(HomeFeatureText::KEY_PART_SEPARATOR) + std::to_string(dayIndex);
}

std::string MissionHelper::taskKeyNtl(TaskType type) {
    return std::string(HomeFeatureText::KEY_MISSION_TASK_NTL_PREFIX) + enumName(type);
}

// Day indices 0, 1 and 2 pass and 3 is refused. Calling started() first also loads the clock.
bool MissionHelper::canWriteToday() { return started() && getCurrentDayIndex() < PROGRAM_DAYS; }

int32_t MissionHelper::getTaskProgress(TaskType type, int32_t dayIndex) { return storedCount(taskKey(type, dayIndex)); }

void MissionHelper::setTaskProgress(TaskType type, int32_t value) {
    if (!canWriteToday()) return;
    Prefs::setInt(taskKey(type, getCurrentDayIndex()), value);
    Prefs::save();
}

void MissionHelper::increaseTaskProgress(TaskType type, int32_t amount) {
    if (!canWriteToday()) return;
    setTaskProgress(type, saturatingAdd(getTaskProgress(type, getCurrentDayIndex()), amount));
}

void MissionHelper::setTaskProgressValidateHigher(TaskType type, int32_t value) {
    if (!canWriteToday()) return;
    const int32_t day = getCurrentDayIndex();
    if (value <= getTaskProgress(type, day)) return;
    Prefs::setInt(taskKey(type, day), value);
    // Later days are overwritten without a comparison of their own. A 3 reached on day 0 is stored
    // for days 0, 1 and 2; on day 2 only that day is written. One save covers the whole group.
    if (day == 0 || day == 1)
        for (int32_t later = 1; later < PROGRAM_DAYS; ++later) Prefs::setInt(taskKey(type, later), value);
    Prefs::save();
}

int32_t MissionHelper::getTaskProgressNtl(TaskType type) { return storedCount(taskKeyNtl(type)); }

void MissionHelper::setTaskProgressNtl(TaskType type, int32_t value) {
    Prefs::setInt(taskKeyNtl(type), value);
    Prefs::save();
}

void MissionHelper::increaseTaskProgressNtl(TaskType type, int32_t amount) {
    setTaskProgressNtl(type, saturatingAdd(getTaskProgressNtl(type), amount));
}

int32_t MissionHelper::get3DayMissionProgressEnum() { return storedCount(KEY_STATE); }

void MissionHelper::set3DayMissionProgressEnum(int32_t progress) {
    Prefs::setInt(KEY_STATE, progress);
    Prefs::save();
}

const std::vector<DailyMission>& MissionHelper::getListMission() {
    static const std::vector<DailyMission> missions;
    return missions;
}

int32_t MissionHelper::getElapsedSecondOffset() { return elapsedSecondOffset(); }

void MissionHelper::setElapsedSecondOffset(int32_t seconds) {
    ensureLoaded();
    elapsedSecondOffset_ = seconds;
    Prefs::setInt(KEY_OFFSET, seconds);
    Prefs::save();
}

void MissionHelper::debug_add1Day() {
    setElapsedSecondOffset(saturatingAdd(elapsedSecondOffset(), SECONDS_PER_DAY));
    init();
}

void MissionHelper::restoreToDayIndex(int32_t dayIndex) {
    ensureLoaded();
    // Solves the day sum for the offset, leaving out the old offset because it is replaced and not
    // added to. With 100000 s passed since the start, day 2 needs 172800 - 100000 = 72800.
    const int64_t target = static_cast<int64_t>(dayIndex) * SECONDS_PER_DAY -
                           (secondsSinceProgramStart() + secondsToProgramStart_);
    setElapsedSecondOffset(truncateToInt32(static_cast<double>(target)));
    init();
    engine::Log::info(std::string(HomeFeatureText::LOG_MISSION_DAY) + std::to_string(getCurrentDayIndex()));
}
