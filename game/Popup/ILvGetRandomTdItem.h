#pragma once
// One choice of the random-building offer: the building's picture and name, and the marker of a
// choice that needs a rewarded ad.
#include <memory>
#include <string_view>

#include "Records/TdRoomItemType.h"
#include "engine/core/Core.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
struct TdRoomItemAsset;

class ILvGetRandomTdItem : public engine::Behaviour {
public:
    static constexpr std::string_view TYPE_NAME = "ILvGetRandomTdItem";

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::GameObject> iconAd;  // shown: this choice needs a rewarded ad
    TdRoomItemType itemType = TdRoomItemType::None;

    void setData(TdRoomItemType type, const std::shared_ptr<const TdRoomItemAsset>& asset, bool isAdItem);
    bool needsAd() const;
    // Bound to the choice: a free choice is taken at once, an ad choice after a successful ad.
    void onClick();
    void takeItem();

    const char* typeName() const override { return "ILvGetRandomTdItem"; }
};
