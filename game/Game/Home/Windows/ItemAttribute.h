/*
 * Declares a row that keeps a list of gems and one label for all of them, along with the name its
 * template is registered under.
 */
#pragma once
// One row of the attribute window: a gem's effect.
#include <string_view>
#include <vector>

#include "Helper/GemEffect.h"
#include "Helper/GemRecords.h"
#include "Helper/GemData.h"
#include "engine/ui/Text.h"

class ItemAttribute : public engine::Behaviour {
public:
    static constexpr std::string_view TEMPLATE = "Item/ItemAttribute";
    static constexpr engine::Vector2 SIZE{860, 110};
    static void registerTemplate();

    engine::Ref<engine::Text> textEffect;
    std::vector<GemData> listGemData;

    GemEffect gemEffect() const { return gemEffect_; }
    void addGemData(const GemData& gem);
    // Call it after the last addGemData, which changes the list but not the label, and again if
    // the selected mode changes.
    void updateUi();
    const char* typeName() const override { return "ItemAttribute"; }

private:
    GemEffect gemEffect_ = GemEffect::None;
};
