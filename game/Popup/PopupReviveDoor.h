#pragma once
// The offer made when the user's door falls to 0 HP: revive it for diamonds or a rewarded ad, or
// let it break. The run (a night or a tower-defence run) is paused while it is open; the door's own
// answers resume it. The back key does nothing on it, so the offer is always answered through a
// button.
#include <cstdint>
#include <functional>
#include <string_view>

#include "Kestrum/UI/Popup.h"
#include "engine/ui/Text.h"

class PopupReviveDoor : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupReviveDoor";
    static constexpr int32_t DIAMOND_PRICE = 30;
    static constexpr std::string_view TERM_NOT_ENOUGH_DIAMOND = "not_enough_diamond";
    static constexpr float TOAST_SECONDS = 1.5f;
    static constexpr std::string_view AD_ITEM_ID = "revive_door";
    // What the diamond spending is logged as.
    static constexpr std::string_view ITEM_TYPE = "ingame";
    static constexpr std::string_view ITEM_ID = "revive_door";

    static constexpr std::string_view ACTION_REVIVE_AD = "PopupReviveDoor.onClickButtonReviveAd";
    static constexpr std::string_view ACTION_REVIVE_DIAMOND = "PopupReviveDoor.onClickButtonReviveDiamond";
    static constexpr std::string_view ACTION_CLOSE = "PopupReviveDoor.onClickButtonClose";

    engine::Ref<engine::Text> textDiamondPrice;
    // The accepted answer says whether the revive was granted: the thing it was for may be gone by
    // then (a door replaced while the offer was open), and diamonds paid for nothing are given back.
    std::function<bool()> onAccept;
    std::function<void()> onDecline;

    // For an answer that always grants.
    void setCallbacks(std::function<void()> accept, std::function<void()> decline);
    void setCallbacksGranting(std::function<bool()> accept, std::function<void()> decline);
    void onClickButtonReviveAd();
    void onClickButtonReviveDiamond();
    void onClickButtonClose();
    bool onBackPress() override { return false; }

    static void registerTemplate();

    const char* typeName() const override { return "PopupReviveDoor"; }

private:
    // Closes, then runs `answer` once the close has finished.
    void answer(const std::function<void()>& action);
    bool answered_ = false;
};
