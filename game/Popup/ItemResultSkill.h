#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One skill line of the result.
class ItemResultSkill : public engine::Behaviour {
public:
    static constexpr std::string_view TEMPLATE = "Item/ItemResultSkill";
    engine::Ref<engine::Image> skillIcon;
    engine::Ref<engine::Text> textSkillName;  // so that skills with alike pictures still read apart
    engine::Ref<engine::Text> textSkillLevel;
    engine::Ref<engine::Text> textTotalDamage;
    engine::Ref<engine::Text> textDps;
    const char* typeName() const override { return "ItemResultSkill"; }
};
