#pragma once
// One talent track in the talents window: its picture, name and level; a tap selects it and shows it
// in the detail panel.
#include <string>
#include <string_view>

#include "Records/SvvRecords.h"
#include "engine/core/Core.h"

namespace engine {
class Text;
class Image;
}  // namespace engine

class ILvTalentSurvivor : public engine::Behaviour {
public:
    static constexpr std::string_view FORMAT_LEVEL = "Lv.{0}";
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> textName, textLevel;
    engine::Ref<engine::GameObject> frameSelected;
    static inline engine::Ref<ILvTalentSurvivor> selectedItem;

    SvvUpgradeType skillType() const { return skillType_; }
    void setData(SvvUpgradeType type, const std::string& iconSprite);
    void refresh() { updateLevelText(); }
    void onClick();
    const char* typeName() const override { return "ILvTalentSurvivor"; }

private:
    void updateLevelText();
    SvvUpgradeType skillType_ = SvvUpgradeType::Speed;
};
