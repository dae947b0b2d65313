#pragma once
// One enhanced stat of a skill on its magic book page: the value now and the gain of the next
// book level.
#include <string>
#include <string_view>

#include "Helper/MagicBookHelper.h"
#include "Helper/EnhancementStatDetail.h"
#include "Records/SkillAsset/SkillAsset.h"
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class ItemMagicBookStat : public engine::Behaviour {
public:
    static constexpr std::string_view DEFAULT_FORMAT = "0.##";
    engine::Ref<engine::Text> textStatName;
    engine::Ref<engine::Text> textCurrentValue;
    engine::Ref<engine::Text> textUpgradeAmount;
    std::string format{DEFAULT_FORMAT};
    EnhancementStatDetail statDetail;
    SkillStatType statType = SkillStatType::None;

    void setData(SkillStatType type);
    // Reads the skill and level of the open magic book page.
    void updateUi();
    void onClick();

    static ItemMagicBookStat* build(engine::GameObject* parent);
    const char* typeName() const override { return "ItemMagicBookStat"; }
};
