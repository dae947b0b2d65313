#pragma once
// The window of the quick combine: the groups of five gems the inventory found, shown with equal
// gems that follow each other in one entry with a count, and the combine button that turns each
// group into one gem of the next grade for the same gear with a drawn effect.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "Popup/GemItems.h"
#include "Helper/GemRecords.h"
#include "Kestrum/UI/Popup.h"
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

class PopupCombineGem : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupCombineGem";

    std::string prefabItem{ItemCombineGem::TEMPLATE};
    engine::Ref<engine::Transform> layoutGem;
    std::vector<std::vector<GemData>> listGems;
    std::function<void()> combinedCallback;
    std::vector<engine::Ref<ItemCombineGem>> listItem;

    void setData(const std::vector<std::vector<GemData>>& groups, std::function<void()> callback);
    void onClickButtonCombine();

    static void registerTemplate();
    const char* typeName() const override { return "PopupCombineGem"; }

private:
    void combineGems();
    bool combined_ = false;
};
