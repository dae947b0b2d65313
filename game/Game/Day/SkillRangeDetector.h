#pragma once
// The range zone of one hero skill around the day hero: enemies that enter it are in that skill's
// range for the rest of their life. Its border is shown while the skill's slot is held.
#include "Records/SkillAsset/SkillEnums.h"
#include "engine/core/Core.h"

class SkillRangeDetector : public engine::Behaviour {
public:
    HeroSkillId skillId = HeroSkillId::None;
    engine::Ref<engine::GameObject> border;

    void setBorderActive(bool isActive) {
        if (border) border->setActive(isActive);
    }

    const char* typeName() const override { return "SkillRangeDetector"; }
};
