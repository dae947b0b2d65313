#pragma once
// One row of the night room's build and upgrade windows: an item record's name, icon, what it does
// with its numbers, the user's count against the item limit, and one price button (gold, energy or
// both) at the price after the user's gem discounts. The button can be pressed only while the user
// can pay, meets the record's precondition and (for a build) is under the item limit; pressing it
// takes the price from the user's survivor and runs the window's paid action. Every row speaks for
// the user's survivor (Player::main()).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Records/RoomItemAsset.h"
#include "Records/RoomItemType.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Game/Night/Windows/RoomItemPurchase.h"
#include "Popup/RoomItemPricing.h"
#include "Popup/RoomItemRowBase.h"

class Player;

class ILvRoomItem : public RoomItemRowBase, public EventListener<PlayerResourceUpdatedEvent> {
public:
    static constexpr std::string_view TYPE_NAME = "ILvRoomItem";

    // ---- set by setData ----
    RoomItemType itemType = RoomItemType::None;
    RoomItemAssetPtr itemAsset;
    // The prices after the discount.
    int64_t priceGold = 0;
    int32_t priceEnergy = 0;

    // A resource notice: the buttons follow the wallet (unless the row ignores the notices).
    void OnEvent(PlayerResourceUpdatedEvent e) override;
    // Shows the button the prices need and hides the other two; with both prices 0 the buttons
    // stay as they were.
    virtual void showPriceButton();
    virtual void setData(RoomItemType type, RoomItemAssetPtr asset, std::function<void()> paid, bool upgrade);
    virtual void refreshBuyable();
    virtual void showPrices();
    virtual bool ignoresResourceEvents() const { return false; }
    // Bound to the three price buttons: pays by the shown button, then the paid action.
    virtual void onClickButtonBuy();

    RoomItemPrice price() const { return {priceGold, priceEnergy}; }

    // What an item of `type` built from `asset` does, with the numbers of `player` (the door's hit
    // points, a turret's damage and range); empty for types outside Bed .. Torch.
    static std::string effectText(RoomItemType type, const RoomItemAsset& asset, const Player* player);

    const char* typeName() const override { return "ILvRoomItem"; }

protected:
    void onEnable() override;
    void onDisable() override;

    void computePrices();
    void showEffectText();
    void showLimit();
};
