/*
 * Declares the row of one skill upgrade, with a name text, a description text and the upgrade's
 * id, which is 0 until something assigns it.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Records/SkillAsset/SkillAsset.h"
#include "engine/ui/Text.h"

// One upgrade taken, under its skill row.
class ILvSpellPreviewDetail : public engine::Behaviour {
public:
    static constexpr std::string_view TEMPLATE = "Item/ILvSpellPreviewDetail";
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textDescription;
    int32_t upgradeId = 0;

    void setData(const SkillUpgradeAsset& upgrade);
    const char* typeName() const override { return "ILvSpellPreviewDetail"; }
};
