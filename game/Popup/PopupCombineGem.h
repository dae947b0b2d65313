#pragma once
// The window of the quick combine: the groups of five gems the inventory found, shown with equal
// gems that follow each other in one entry with a count, and the combine button that turns each
// group into one gem of the next grade for the same gear with a drawn effect.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Helper/GemRecords.h"
#include "Helper/GemData.h"
#include "Kestrum/UI/Popup.h"
#include "Popup/ItemCombineGem.h"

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
