#pragma once
// The window a tapped airdrop opens: receive its reward free, or by a rewarded ad when the airdrop
// is not free. Receiving closes the window, pays the user's survivor of the night (or, in a
// tower-defence run, the hero) by its bed level (gold and energy at once, a turret level through
// the claim window), opens the claim window and counts the claim. The back key closes it without
// granting anything.
#include <cstdint>
#include <functional>
#include <string_view>

#include "Helper/AirdropKind.h"
#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/UI/Popup.h"
#include "Popup/PopupClaimReward.h"

class PopupAirdrop : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupAirdrop";
    static constexpr std::string_view AD_ITEM_ID = "airdrop";
    static constexpr std::string_view ACTION_RECEIVE = "PopupAirdrop.onClickButtonReceive";
    static constexpr std::string_view ACTION_RECEIVE_AD = "PopupAirdrop.onClickButtonReceiveAd";

    // Positive: the free receive button; negative: the receive-by-ad button.
    engine::Ref<ItemNode> nodeButtonReceive;
    ClaimRewardType reward = ClaimRewardType::IngameGold;

    void setData(AirdropKind kind, bool willGetFree);
    void onClickButtonReceive();
    void onClickButtonReceiveAd();

    // The amounts by the bed's level index.
    static int32_t goldByBedLevel(int32_t level);
    static int32_t energyByBedLevel(int32_t level);

    static void registerTemplate();

    const char* typeName() const override { return "PopupAirdrop"; }

private:
    void receive();
    // Pays the reward of a bed at `bedLevel` through `pay` (gold or energy, the amount) and gives
    // the amount for the claim window (a turret's level index for a turret).
    int32_t grant(int32_t bedLevel, const std::function<void(bool gold, int32_t amount)>& pay) const;
    bool willGetFree_ = false;
    bool received_ = false;
};
