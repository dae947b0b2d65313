/*
 * Declares a skill row that shares ownership of its SkillAsset: setData takes the shared pointer,
 * and setStatusExpanded takes the row's open or closed state.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Records/SkillAsset/SkillAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One skill row.
class ILvSpellPreview : public engine::Behaviour {
public:
    static constexpr std::string_view TEMPLATE = "Item/ILvSpellPreview";
    static constexpr std::string_view ACTION_CLICK = "ILvSpellPreview.onClick";
    static constexpr float ARROW_SECONDS = 0.2f;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> textSkillName;
    engine::Ref<engine::Text> textSkillLevel;
    engine::Ref<engine::Transform> arrow;

    // The reference is to the row's own pointer, so a caller that needs the skill beyond the row's
    // life has to copy it.
    const std::shared_ptr<SkillAsset>& skillAsset() const { return skillAsset_; }
    void setData(std::shared_ptr<SkillAsset> skill);
    void setStatusExpanded(bool expanded);
    void onClick();
    const char* typeName() const override { return "ILvSpellPreview"; }

private:
    std::shared_ptr<SkillAsset> skillAsset_;
};
