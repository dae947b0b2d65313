#pragma once
// One building task of the night mode's novice programme: what to do, its text for the player, and
// how many times (1 for every novice task).
#include <cstdint>
#include <string>

#include "Kestrum/Utility/EnumNames.h"

enum class TaskType : int32_t {
    FindBed = 0,
    UpgradeBedLv2 = 1,
    UpgradeDoorLv2 = 2,
    BuildTurret = 3,
    UpgradeTurretLv3 = 4,
    BuildSolarPower = 5,
};

template <>
struct EnumNames<TaskType> {
    static constexpr std::array<std::pair<TaskType, std::string_view>, 6> table{{
        {TaskType::FindBed, "FindBed"},
        {TaskType::UpgradeBedLv2, "UpgradeBedLv2"},
        {TaskType::UpgradeDoorLv2, "UpgradeDoorLv2"},
        {TaskType::BuildTurret, "BuildTurret"},
        {TaskType::UpgradeTurretLv3, "UpgradeTurretLv3"},
        {TaskType::BuildSolarPower, "BuildSolarPower"},
    }};
};
VESSIM_ENUM_JSON(TaskType)

struct TaskInfo {
    TaskType type = TaskType::FindBed;
    std::string description;  // localised when the record was made
    int32_t target = 1;
};
