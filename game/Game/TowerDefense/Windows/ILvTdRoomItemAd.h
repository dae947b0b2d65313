#pragma once
// The upgrade offer paid by a rewarded ad instead of a price: a watch-ad button in place of the
// three price buttons. A successful ad counts one ad upgrade of the hero (one per run is offered)
// and runs the paid action; the wallet never touches this offer.
#include "Game/TowerDefense/Windows/ILvTdRoomItem.h"

namespace engine {
class Button;
}

class ILvTdRoomItemAd : public ILvTdRoomItem {
public:
    static constexpr std::string_view TYPE_NAME = "ILvTdRoomItemAd";

    engine::Ref<engine::Button> buttonWatchAd;

    void selectPriceButton() override;
    bool ignoresResourceUpdates() const override { return true; }
    // Bound to buttonWatchAd: the rewarded-ad gate; a failed or missing ad changes nothing.
    void onClickButtonWatchAd();

    const char* typeName() const override { return "ILvTdRoomItemAd"; }
};
