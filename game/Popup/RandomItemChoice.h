#pragma once
// One choice of a free random-item offer, in either room: the item's picture and name, and the
// marker of a choice that needs a rewarded ad. A tap takes a free choice at once and an ad choice
// after a successful ad; what taking builds is the room's own (takeItem).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Core.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class RandomItemChoice : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::GameObject> iconAd;  // shown: this choice needs a rewarded ad

    bool needsAd() const;
    // Bound to the choice. A choice that was never filled with an item takes nothing.
    void onClick();
    virtual void takeItem() = 0;

    // The ad marks of an offer's three choices before shuffling, from one draw v in [0, 1]: one
    // needs an ad, one needs an ad four times in ten, one is free.
    static std::vector<bool> adFlags(float v);
    // The ad marks of a new offer: one draw, then shuffled.
    static std::vector<bool> drawAdFlags();

protected:
    virtual bool hasItem() const = 0;
    // The rewarded-ad placement of this room's offer.
    virtual std::string_view adPlacement() const = 0;
    // The picture and name of the item offered.
    void showItem(const std::string& sprite, const std::string& name);
    void markAd(bool isAdItem);
};
