#pragma once
// One entry of the quick-combine window: a gem icon with the count of equal gems that follow each
// other in the groups found.
#include <cstdint>
#include <string_view>

#include "Helper/GemRecords.h"
#include "Helper/GemData.h"
#include "Popup/ItemResourceGem.h"
#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ItemCombineGem : public engine::Behaviour {
public:
    static constexpr std::string_view TEMPLATE = "Item/ItemCombineGem";
    static constexpr engine::Vector2 SIZE{180, 230};
    static void registerTemplate();

    engine::Ref<engine::Transform> iconHolder;
    engine::Ref<engine::Text> textAmount;
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Image> frameMini;
    engine::Ref<engine::Image> iconMini;
    engine::Ref<ItemResourceGem> itemResourceGem;

    void setData(const GemData& gem);
    void addCount(int32_t amount);
    int32_t count() const { return count_; }
    const GemData* gemData() const { return itemResourceGem ? &itemResourceGem->gemData() : nullptr; }
    const char* typeName() const override { return "ItemCombineGem"; }

private:
    int32_t count_ = 0;
};
