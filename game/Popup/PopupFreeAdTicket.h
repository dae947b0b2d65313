#pragma once
// Where free-ad tickets are earned and bought: two daily tasks (three rewarded ads watched today;
// 30 minutes played today), each worth 2 tickets once a day, and the three ticket packs sold for
// diamonds. The tasks' states are read when the window is made.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Kestrum/UI/Popup.h"
#include "Popup/ILvFreeAdTicket.h"
#include "engine/ui/Text.h"

class PopupFreeAdTicket : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupFreeAdTicket";
    static constexpr int32_t TASK_REWARD = 2;
    static constexpr int32_t ADS_FOR_TASK = 3;
    static constexpr int32_t SECONDS_FOR_TASK = 1800;

    static constexpr std::string_view ACTION_CLAIM_AD = "PopupFreeAdTicket.onClickButtonClaimAd";
    static constexpr std::string_view ACTION_CLAIM_30_MINS = "PopupFreeAdTicket.onClickButtonClaim30Mins";
    static constexpr std::string_view ACTION_BUY = "PopupFreeAdTicket.onClickButtonBuyWithDiamond";

    engine::Ref<engine::Text> textAmount;
    engine::Ref<engine::Text> textRewardAmountAd;
    engine::Ref<engine::Text> textRewardAmount30Mins;
    engine::Ref<ILvFreeAdTicket> itemAd;
    engine::Ref<ILvFreeAdTicket> item30Mins;
    engine::Ref<engine::GameObject> alarmClaimAd;
    engine::Ref<engine::GameObject> alarmClaim30Mins;
    std::vector<engine::Ref<ILvFreeAdTicket>> listItemPack;

    void refreshTicketAmount();
    void onClickButtonClaimAd();
    void onClickButtonClaim30Mins();
    void onClickButtonBuyWithDiamond(int32_t index);

    // The task states, as the window reads them.
    static bool isAdTaskClaimable();
    static bool is30MinsTaskClaimable();

    void awake() override;
    static void registerTemplate();
    const char* typeName() const override { return "PopupFreeAdTicket"; }

private:
    void setUpTasks();
    void claimTask(const engine::Ref<ILvFreeAdTicket>& item, const engine::Ref<engine::GameObject>& alarm);
};
