#pragma once
// The upgrade row paid by a rewarded ad instead of a price: a watch-ad button in place of the
// three price buttons. A successful ad counts one ad upgrade of the user's survivor (one per night
// is offered) and runs the paid action; the wallet never touches this row.
#include "Game/Night/Windows/ILvRoomItem.h"

namespace engine {
class Button;
}

class ILvRoomItemAd : public ILvRoomItem {
public:
    static constexpr std::string_view TYPE_NAME = "ILvRoomItemAd";

    engine::Ref<engine::Button> buttonWatchAd;

    void showPriceButton() override;
    bool ignoresResourceEvents() const override { return true; }
    // Bound to buttonWatchAd: the rewarded-ad gate; a failed or missing ad changes nothing.
    void onClickButtonWatchAd();

    const char* typeName() const override { return "ILvRoomItemAd"; }
};
