#pragma once
// Which upgrade types are skills and which count levels, and the localised titles and description
// lines of upgrade steps and talents.
#include <string>

#include "Records/SvvRecords.h"
#include "Records/SkillUpgrade.h"
#include "Records/SkillUpgradeStep.h"

class SkillHelperSurvivor {
public:
    static bool isSkill(SvvUpgradeType type);
    // Tracks of these types advance; the others offer their first step again and again.
    static bool canSkillLevelUp(SvvUpgradeType type);
    static std::string getUpgradingTitle(SvvUpgradeType type);
    static std::string getSkillUpgradingDescription(int32_t currentCount, const SkillUpgradeStep& step);
    static std::string getSkillValueDescription(SvvUpgradeType type, int32_t currentCount, const SkillUpgrade& up);
    static std::string getUpgradeDescriptionCount(SvvUpgradeType type, int32_t currentCount, int32_t count);
    static std::string getUpgradeDescriptionDamage(SvvUpgradeType type, float damage);
    static std::string getUpgradeDescriptionInterval(SvvUpgradeType type, float interval);
    static std::string getUpgradeDescriptionDuration(SvvUpgradeType type, float duration);
    static std::string getUpgradeDescriptionRange(SvvUpgradeType type, float range);
    static std::string getUpgradeDescriptionSpeed(SvvUpgradeType type, float speed);
    static std::string getUpgradeDescriptionGoThroughCount(SvvUpgradeType type, float goThroughCount);
    static std::string getUpgradeDescriptionCountTalent(SvvUpgradeType type, float count);
    static std::string getNonstakableTalentDescription(SvvUpgradeType type, float numberValue);
};
