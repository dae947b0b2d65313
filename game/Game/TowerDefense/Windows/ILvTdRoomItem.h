#pragma once
// One offer of the tower-defence room's build and upgrade windows: a building record's name,
// icon, what it does with its numbers, the hero's count against the building limit, and one price
// button (gold, energy or both). A refrigerator's energy price grows with every refrigerator the
// hero already owns. The button can be pressed only while the hero can pay, meets the record's
// precondition and (for a build) is under the limit; pressing it charges the hero and runs the
// window's paid action. Every offer speaks for the main player (TdPlayer::main()).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Game/TowerDefense/TdRecords.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Popup/RoomItemPricing.h"
#include "Popup/RoomItemRowBase.h"

class TdPlayer;

class ILvTdRoomItem : public RoomItemRowBase, public EventListener<PlayerResourceUpdatedEvent> {
public:
    static constexpr std::string_view TYPE_NAME = "ILvTdRoomItem";

    // ---- the offer ----
    TdRoomItemType itemType = TdRoomItemType::None;
    TdRoomItemAssetPtr itemAsset;
    int32_t energyPrice = 0;

    // Shows the button the prices need and hides the other two; with nothing to pay the buttons
    // stay as they were.
    virtual void selectPriceButton();
    virtual bool ignoresResourceUpdates() const { return false; }
    virtual void setData(TdRoomItemType type, TdRoomItemAssetPtr asset, std::function<void()> paid, bool upgrade);
    virtual void refreshInteractable();
    virtual void refreshPriceTexts();
    // Bound to the three price buttons: charges by the shown button, then the paid action.
    virtual void onClickButtonBuy();

    void OnEvent(PlayerResourceUpdatedEvent e) override;

    // A build offer whose kind the hero may not own more of.
    bool isLimitReached() const;
    // What a tap on the shown button charges.
    RoomItemPrice chargedPrice() const;
    // Gives the main player back what a tap charged (a paid action that could not be carried out).
    void giveBackCharge() const;

    // The record's energy price; a refrigerator's is times (refrigerators owned + 1).
    static int32_t energyPriceOf(TdRoomItemType type, const TdRoomItemAsset& asset, const TdPlayer* player);
    // What a building of `type` built from `asset` does, with the numbers of `player`; empty for
    // None.
    static std::string effectText(TdRoomItemType type, const TdRoomItemAsset& asset, const TdPlayer* player);
    // The record's localised name (the kind's English name while the language has no term), with
    // its suffix.
    static std::string localizedName(TdRoomItemType type, const TdRoomItemAsset& asset);

    const char* typeName() const override { return "ILvTdRoomItem"; }

protected:
    void onEnable() override;
    void onDisable() override;

    void computeEnergyPrice();
    void refreshEffectText();
    void refreshLimitText();
};
