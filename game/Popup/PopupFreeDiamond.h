#pragma once
// 200 diamonds for a rewarded ad.
#include <cstdint>
#include <string_view>

#include "Kestrum/UI/Popup.h"
#include "engine/ui/Text.h"

class PopupFreeDiamond : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupFreeDiamond";
    static constexpr int32_t AMOUNT = 200;
    static constexpr std::string_view AD_PLACEMENT = "free_diamond";
    static constexpr std::string_view ACTION_GET = "PopupFreeDiamond.onClickButtonGet";

    engine::Ref<engine::Text> textAmount;

    void onClickButtonGet();
    // Opens a fresh copy under the global canvas: no operation of the game opens this window.
    static PopupFreeDiamond* show();
    void awake() override;
    static void registerTemplate();
    const char* typeName() const override { return "PopupFreeDiamond"; }
};
