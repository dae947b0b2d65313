#pragma once
// The mission programme of new players. For now: the six building tasks of the night's novice
// programme, in the order the novice guide walks through them, made (and their texts localised)
// the first time they are asked for.
#include <string_view>
#include <vector>

#include "Helper/TaskInfo.h"

class MissionHelper {
public:
    // Localisation terms of the task texts; the upgrade terms take the level as their value.
    static constexpr std::string_view TERM_FIND_BED = "find_go_bed";
    static constexpr std::string_view TERM_UPGRADE_BED = "up_bed_lv";
    static constexpr std::string_view TERM_UPGRADE_DOOR = "up_door_lv";
    static constexpr std::string_view TERM_BUILD_TURRET = "build_turret";
    static constexpr std::string_view TERM_UPGRADE_TURRET = "up_turret_lv";
    static constexpr std::string_view TERM_BUILD_SOLAR = "build_solar";

    static const std::vector<TaskInfo>& listTask();
};
