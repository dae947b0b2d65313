#pragma once
// One candidate skill of the magic book research: its picture, its book level and its rune
// progress toward the next level.
#include <memory>
#include <string>

#include "Records/SkillAsset/SkillAsset.h"
#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ILvResearchMagicBook : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textLevel;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> progressionFill;

    const std::shared_ptr<const SkillAsset>& skillAsset() const { return skillAsset_; }
    void setData(std::shared_ptr<const SkillAsset> skill);
    void updateUi();
    // The rune progress toward the next level-up (may exceed 1).
    float progression() const;

    static ILvResearchMagicBook* build(engine::GameObject* parent, const std::string& name = "ILvResearchMagicBook");
    const char* typeName() const override { return "ILvResearchMagicBook"; }

private:
    std::shared_ptr<const SkillAsset> skillAsset_;
};
