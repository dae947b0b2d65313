#include "Helper/MissionHelper.h"

#include <string>

#include "Helper/LocalizationHelper.h"

namespace {
TaskInfo task(TaskType type, std::string_view term, int level = 0) {
    TaskInfo t;
    t.type = type;
    t.description = level > 0 ? LocalizationHelper::getLocalizedText(term, {std::to_string(level)})
                              : LocalizationHelper::getLocalizedText(term);
    t.target = 1;
    return t;
}
}  // namespace

const std::vector<TaskInfo>& MissionHelper::listTask() {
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
