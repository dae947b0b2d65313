#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Records/SkillAsset/SkillUpgradeAsset.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One choice of the pick.
class ILvUpgradeSkill : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textEffect;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::shared_ptr<SkillUpgradeAsset> upgradeAsset;
    // The survivor-style run's choice: an index into the run's upgrade tracks (-1 for none).
    int32_t trackIndex = -1;

    void setData(std::shared_ptr<SkillUpgradeAsset> upgrade);
    // Shows the next step of track `index` of the survivor-style run.
    void setTrack(int32_t index);
    void onClick();

    const char* typeName() const override { return "ILvUpgradeSkill"; }
};
