#pragma once
// The reaper card pick of the steered monster: once during the preparation (the initial offer,
// each card for a rewarded ad, with a decline button) and at each level-up (free cards under a
// ribbon, no decline). Its cards are drawn from the monster's cards still on offer that may be
// offered now; cards left without a draw keep their empty look and do nothing. With nothing to
// offer at all the pick closes at once, so the next level-up's pick can follow. The monster's death
// closes it without a card; the back key does nothing on it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/UI/Popup.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Game/Night/Windows/ILvReaperBuff.h"
#include "Records/ReaperBuffAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PopupReaperBuff : public Popup, public EventListener<OnMainBossDie> {
public:
    static constexpr std::string_view TYPE_NAME = "PopupReaperBuff";
    static constexpr std::string_view AD_ITEM_ID = "reaper_buff";
    static constexpr std::string_view ANALYTICS_MODE = "VessimReaper";
    static constexpr std::string_view ACTION_CARD = "ILvReaperBuff.onClick";
    static constexpr std::string_view ACTION_DECLINE = "PopupReaperBuff.onClickButtonNo";
    static constexpr int32_t CARD_COUNT = 3;

    std::vector<engine::Ref<ILvReaperBuff>> listItem;
    // Positive: the ribbon of a level-up pick; negative: the decline button of the initial offer.
    engine::Ref<ItemNode> nodeRibbon_ButtonNo;

    // The cards of `Boss::main` that may be offered now, in the monster's order.
    static std::vector<ReaperBuffAsset> listCandidates();

    void setData(bool isInitial);
    bool isInitial() const { return isInitial_; }
    // The initial offer's decline: closes without a card.
    void onClickButtonNo();
    bool onBackPress() override { return false; }
    void OnEvent(OnMainBossDie event) override;
    void onEnable() override;
    void onDisable() override;

    static void registerTemplate();
    const char* typeName() const override { return "PopupReaperBuff"; }

private:
    void selectBuff(const ReaperBuffAsset& asset);
    bool isInitial_ = false;
    bool chosen_ = false;
};
