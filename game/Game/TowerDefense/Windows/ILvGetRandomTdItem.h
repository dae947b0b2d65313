#pragma once
// One choice of the tower-defence random-building offer: taking it hands the kind to the offer,
// which builds it.
#include <memory>
#include <string_view>

#include "Popup/RandomItemChoice.h"
#include "Records/TdRoomItemType.h"

struct TdRoomItemAsset;

class ILvGetRandomTdItem : public RandomItemChoice {
public:
    static constexpr std::string_view TYPE_NAME = "ILvGetRandomTdItem";

    TdRoomItemType itemType = TdRoomItemType::None;

    void setData(TdRoomItemType type, const std::shared_ptr<const TdRoomItemAsset>& asset, bool isAdItem);
    void takeItem() override;

    const char* typeName() const override { return "ILvGetRandomTdItem"; }

protected:
    bool hasItem() const override { return itemType != TdRoomItemType::None; }
    std::string_view adPlacement() const override;
};
