#pragma once
// The mission programme of new players: six building tasks of the night mode (in the order the
// novice guide walks through them), whose progress is recorded per day for the first three days
// (day indices 0, 1 and 2) after the programme starts.
//
// The programme's clock starts at the first use of this class in a run (it is not part of the
// start-up sequence): the first run ever stores the start date, later runs read it. The day index
// counts whole days of 86400 s from the stored start, plus a stored offset that test aids move.
// Task progress written outside the three days is ignored.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Helper/TaskInfo.h"
#include "engine/core/Clock.h"

// One mission of a day; nothing makes one yet.
struct DailyMission {
    int32_t id = 0;
};

class MissionHelper {
public:
    // Localisation terms of the task texts; the upgrade terms take the level as their value.
    static constexpr std::string_view TERM_FIND_BED = "find_go_bed";
    static constexpr std::string_view TERM_UPGRADE_BED = "up_bed_lv";
    static constexpr std::string_view TERM_UPGRADE_DOOR = "up_door_lv";
    static constexpr std::string_view TERM_BUILD_TURRET = "build_turret";
    static constexpr std::string_view TERM_UPGRADE_TURRET = "up_turret_lv";
    static constexpr std::string_view TERM_BUILD_SOLAR = "build_solar";
    static constexpr int32_t PROGRAM_DAYS = 3;
    static constexpr int32_t SECONDS_PER_DAY = 86400;

    static const std::vector<TaskInfo>& listTask();

    // (Re)starts the clock: reads the start (storing now on the first run) and the offset.
    static void init();
    static bool started();
    static int32_t elapsedSecondOffset();
    static int32_t secondsToProgramStart();
    // The programme's day now: 0 on the start day.
    static int32_t getCurrentDayIndex();

    static void setDateStart3DaysMission(engine::Clock::TimePoint date);
    // The stored start; when none is stored, now (stored). A text that does not read gives the
    // zero date (the clock's epoch), which puts the programme far in the past.
    static engine::Clock::TimePoint getDateStart3DaysMission();
    static std::string getKeySTimestampStart3DaysMission();

    static int32_t getTaskProgress(TaskType type, int32_t dayIndex);
    static void setTaskProgress(TaskType type, int32_t value);
    static void increaseTaskProgress(TaskType type, int32_t amount);
    // Only a higher value is taken; on day 0 or 1 it is also written for days 1 and 2, so early
    // progress carries into the following days of the programme.
    static void setTaskProgressValidateHigher(TaskType type, int32_t value);
    // Progress kept without a day (written at any time).
    static int32_t getTaskProgressNtl(TaskType type);
    static void setTaskProgressNtl(TaskType type, int32_t value);
    static void increaseTaskProgressNtl(TaskType type, int32_t amount);

    static int32_t get3DayMissionProgressEnum();
    static void set3DayMissionProgressEnum(int32_t progress);
    static const std::vector<DailyMission>& getListMission();

    static int32_t getElapsedSecondOffset();
    static void setElapsedSecondOffset(int32_t seconds);

    // Test aids: move the programme on by a day, or to a given day.
    static void debug_add1Day();
    static void restoreToDayIndex(int32_t dayIndex);

    static std::string taskKey(TaskType type, int32_t dayIndex);
    static std::string taskKeyNtl(TaskType type);

private:
    static void ensureLoaded();
    static bool canWriteToday();
    static void reset();
    static int64_t secondsSinceProgramStart();

    static inline bool loaded_ = false;
    static inline bool started_ = false;
    static inline int32_t elapsedSecondOffset_ = 0;
    static inline int32_t secondsToProgramStart_ = 0;
};
