#pragma once
// The gem chest window of the shop: the price of one and of ten chests, the chests left to the
// guaranteed grade and the chance of each grade. A purchase is whole at once: the diamonds are
// spent, the gems drawn and credited and all of it saved before the chest opening plays, so that
// closing the game at any moment of the opening loses nothing that was paid for.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Helper/GemGrade.h"
#include "Helper/GemSupplyBoxHelper.h"
#include "Helper/InventoryConstants.h"
#include "Records/PackageItem.h"
#include "Kestrum/UI/ButtonText.h"
#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/UI/Popup.h"
#include "Kestrum/Utility/WeightedRandomizer.h"
#include "engine/ui/Text.h"

class PopupGemSupplyBox : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupGemSupplyBox";
    static constexpr int32_t PRICE_COMMON = InventoryText::PRICE_GEM_SUPPLY_COMMON;
    static constexpr int32_t PRICE_SPARKLING = InventoryText::PRICE_GEM_SUPPLY_SPARKLING;

    engine::Ref<engine::Text> textTitle;
    engine::Ref<ItemNode> nodeChestCommon_Sparkling;
    engine::Ref<ItemNode> nodeTextCountLeft;
    engine::Ref<ButtonText> buttonBuy1Time;
    engine::Ref<ButtonText> buttonBuy10Time;
    engine::Ref<engine::Text> textCountLeftCommon;
    engine::Ref<engine::Text> textCountLeftSparkling;
    std::vector<engine::Ref<engine::Text>> listTextGrade;
    int32_t price = PRICE_COMMON;
    WeightedRandomizer<GemGrade> gradeWeights;
    int32_t countLeft = 0;
    GemSupplyType gemSupplyType = GemSupplyType::Common;

    void setData(GemSupplyType type);
    void onClickButtonBuy1Time() { buy(1); }
    void onClickButtonBuy10Time() { buy(10); }
    void buy(int32_t count);

    // Draws `count` chests of a kind and credits their gems to the inventories, then saves once
    // (with whatever the caller changed for them): what a paid or earned chest gives, before any
    // window shows it.
    static std::vector<PackageItem> openAndCredit(GemSupplyType type, int32_t count);

    static void registerTemplate();
    const char* typeName() const override { return "PopupGemSupplyBox"; }

private:
    bool bought_ = false;
};
