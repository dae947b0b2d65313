#pragma once
// The lobby's inventory gem tile: a gem tile with a selection frame and a new-gem dot.
#include <string_view>

#include "Popup/ItemResourceGem.h"
#include "engine/core/Core.h"

class ItemGemInventory : public ItemResourceGem {
public:
    static constexpr std::string_view TEMPLATE = "Item/ItemGemInventory";
    static void registerTemplate();

    engine::Ref<engine::GameObject> frameSelected;
    engine::Ref<engine::GameObject> iconAlarm;

    // The inventory tile last tapped; it outlives grid rebuilds.
    static engine::Ref<ItemGemInventory>& current();
    static void hideCurrentFrameSelected();

    void setData(const GemData& data) override;
    void onClick() override;
    const char* typeName() const override { return "ItemGemInventory"; }
};
