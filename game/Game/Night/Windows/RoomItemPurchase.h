#pragma once
// How a survivor pays for a room item and gets it: the price after its gem discounts, which price
// button the price needs (gold, energy or both), whether that button can be pressed, the payment
// itself, and the placing, upgrading and removing on a tile that the paid actions run. The rows of
// the build and upgrade windows and the automated survivor brain both go through these, so a
// purchase made by a tap and one made by the brain cost and deliver the same.
#include <cstdint>

#include "Popup/RoomItemPricing.h"
#include "Records/RoomItemAsset.h"
#include "Records/RoomItemType.h"

class Player;
class RoomTile;

// The night's side of the shared pricing rules (choosePriceButton, halves).
class RoomItemPurchase : public RoomItemPricing {
public:
    // The gem discount that applies: an upgrade row takes the turret-upgrade discount for a turret;
    // a build row the turret-build discount for a turret and the energy-tower-build discount for an
    // energy tower; 0 otherwise. Kept inside [0, 1], so a price is never raised by a negative
    // discount and never turned negative by one above 1.
    static float discountFor(const Player* player, RoomItemType type, bool isUpgrade);
    // The record's prices times (1 - discount), in single precision, cut toward zero.
    static RoomItemPrice computePrices(const Player* player, RoomItemType type, const RoomItemAsset& asset,
                                       bool isUpgrade);
    // The survivor holds what the button takes (None takes nothing).
    static bool canAfford(const Player& player, PriceButton button, RoomItemPrice price);
    // What enables a row's button: the record's precondition, the item limit (build rows only) and
    // the funds for the button.
    static bool isBuyable(const Player& player, RoomItemType type, const RoomItemAsset& asset, bool isUpgrade,
                          PriceButton button, RoomItemPrice price);
    // Takes the price the way the button takes it, then tells the survivor its wallet changed.
    static void pay(Player& player, PriceButton button, RoomItemPrice price);
    // Gives a price back (a purchase whose item could not be placed after all).
    static void refund(Player& player, RoomItemPrice price);

    // ---- what the paid actions do on a tile ----
    // The tile is empty and its room stands.
    static bool canBuildOn(const RoomTile* tile);
    // The tile holds an upgradable item and its room stands.
    static bool canUpgrade(const RoomTile* tile);
    // Builds `type` at level 0 for `owner`; whether it stands there now.
    static bool buildItem(RoomTile& tile, Player* owner, RoomItemType type);
    // Replaces the tile's item by the next level built from `next`, which must be the tile's own
    // next-level record (anything else is refused); whether the level rose.
    static bool upgradeItem(RoomTile& tile, RoomItemAssetPtr next);
    // Clears the tile and gives the user's survivor half of the record's gold and energy prices
    // (whole-number halves). Nothing, and no refund, when the tile holds nothing any more.
    static bool removeItem(RoomTile& tile, const RoomItemAsset& asset);
    // Half of each price of a record, as the removal row shows and the removal refunds.
    static RoomItemPrice refundFor(const RoomItemAsset& asset);

    // ---- the brain's purchases: pay only for what is then placed ----
    // Pays the build row's price of `type` and builds it on `tile`; the price comes back when the
    // tile refuses. Whether it stands.
    static bool purchaseBuild(Player& player, RoomTile& tile, RoomItemType type, const RoomItemAsset& asset);
    // Pays the upgrade row's price of the tile's next level and upgrades; the same refund rule.
    static bool purchaseUpgrade(Player& player, RoomTile& tile);
};
