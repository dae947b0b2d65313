#pragma once
// The window of one gear piece: its name, level and attack, the price of the next level in gold and
// in blueprints of the piece, upgrade and quick upgrade, and its five gem slots. A tap on a filled
// slot raises a bubble over it whose button takes the gem out of the gear, back into the inventory.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Game/Home/GearCard.h"
#include "Helper/GearType.h"
#include "Helper/GemRecords.h"
#include "Helper/GemData.h"
#include "Kestrum/UI/Popup.h"
#include "Game/Home/Windows/ItemGemInlaid.h"
#include "Game/Home/Windows/ItemGemInlay.h"
#include "engine/ui/Text.h"

class PopupGearInfo : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupGearInfo";
    static constexpr float BLUEPRINT_TOAST_SECONDS = 1.5f;
    static constexpr float BUBBLE_RISE = 1.1f;  // world units above the slot

    // The live gear window: set when created, none once destroyed.
    static engine::Ref<PopupGearInfo>& instance();

    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Transform> itemRemoveHolder;
    std::string prefabItemRemove{ItemGemInlay::TEMPLATE};
    engine::Ref<UiGear> uiGear;
    engine::Ref<engine::Text> textAtk;
    engine::Ref<engine::Text> textLevel;
    engine::Ref<engine::Text> textPriceGold;
    engine::Ref<engine::Text> textPriceBlueprint;
    engine::Ref<engine::Transform> iconGoldPrice;
    engine::Ref<engine::Transform> iconBlueprintPrice;
    std::vector<engine::Ref<ItemGemInlaid>> listItemInlaid;
    GearType gearType = GearType::None;
    std::vector<GemData> listGemData;
    engine::Ref<ItemGemInlay> itemRemove;
    int32_t gearLevel = 0;
    int32_t priceGold = 0;
    int32_t priceBlueprint = 0;

    void setData(GearType type, const std::vector<GemData>& gems);
    void onClickButtonUpgrade();
    void onClickButtonQuickUpgrade();
    void onClickItemGemInlaid(ItemGemInlaid* item);
    void onTouchDownBg() { hideItemRemove(); }

    static void registerTemplate();
    const char* typeName() const override { return "PopupGearInfo"; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void updateUi();
    void updateItemsInlaid();
    void removeGemInlaid(size_t slot);
    void hideItemRemove();
};
