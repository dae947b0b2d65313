#include "Helper/GameplayHelper.h"

#include "Helper/PersistenceAsset.h"

std::shared_ptr<const SkillAsset> GameplayHelper::getSkillAsset(HeroSkillId skillId) {
    for (const auto& skill : PersistenceAsset::instance().listSkill)
        if (skill && skill->skillId == skillId) return skill;
    return nullptr;
}
