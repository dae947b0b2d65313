#pragma once
// One room item the random-item window offers: its picture, name and effect.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Kestrum/UI/Popup.h"
#include "Records/RoomItemAsset.h"
#include "Records/RoomItemType.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ILvGetRandomItem : public engine::Behaviour {
public:
    static constexpr std::string_view TYPE_NAME = "ILvGetRandomItem";

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::GameObject> iconAd;  // shown: this choice needs a rewarded ad
    RoomItemType itemType = RoomItemType::None;

    void setData(RoomItemType type, const RoomItemAssetPtr& asset, bool needsAd);
    bool needsAd() const;
    // Bound to the entry: a free choice is taken at once, an ad choice after a successful ad.
    void onClick();
    void takeItem();

    const char* typeName() const override { return "ILvGetRandomItem"; }
};
