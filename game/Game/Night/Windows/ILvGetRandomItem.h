#pragma once
// One room item of the night's random-item offer: taking it hands the kind to the offer, which
// builds it.
#include <string_view>

#include "Popup/RandomItemChoice.h"
#include "Records/RoomItemAsset.h"
#include "Records/RoomItemType.h"

class ILvGetRandomItem : public RandomItemChoice {
public:
    static constexpr std::string_view TYPE_NAME = "ILvGetRandomItem";

    RoomItemType itemType = RoomItemType::None;

    void setData(RoomItemType type, const RoomItemAssetPtr& asset, bool needsAd);
    void takeItem() override;

    const char* typeName() const override { return "ILvGetRandomItem"; }

protected:
    bool hasItem() const override { return itemType != RoomItemType::None; }
    std::string_view adPlacement() const override;
};
