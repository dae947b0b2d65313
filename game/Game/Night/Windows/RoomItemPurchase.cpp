/*
 * Prices room items, takes payment, and places, upgrades or removes them on a tile. purchaseBuild
 * and purchaseUpgrade run the whole chain: check the tile, compute the price, pay, place, and
 * refund when the tile's state shows that placing failed. The single steps can also be called on
 * their own. Nothing is stored here: the wallet belongs to Player, the item, level and next record
 * to RoomTile. Neither chain looks at funds, preconditions or item limits, so isBuyable has to be
 * asked first.
 */
#include "Game/Night/Windows/RoomItemPurchase.h"
#include "Popup/RoomItemPricing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Game/Night/Player.h"
#include "Game/Night/Room.h"
#include "Game/Night/RoomTile.h"
#include "Game/Night/VessimCitadelController.h"

float RoomItemPurchase::discountFor(const Player* player, RoomItemType type, bool isUpgrade) {
    if (!player) return 0.f;
    const GemBuffIngameNight& gem = player->gemBuff;
    float g = 0.f;
    if (isUpgrade) {
        // Only turrets have an upgrade discount; an energy tower is discounted when built, not
        // when upgraded.
        if (type == RoomItemType::Turret) g = gem.turretUpgradeDiscount();
    } else if (type == RoomItemType::Turret) {
        g = gem.turretBuildDiscount();
    } else if (type == RoomItemType::EnergyTower) {
        g = gem.energyTowerBuildDiscount();
    }
    // Tested before the clamp, which would pass a NaN through. An infinite value also means no
    // discount, not a free item.
    if (!std::isfinite(g)) return 0.f;
    return std::clamp(g, 0.f, 1.f);
}

namespace {
// factor x price in single precision, cut toward zero. A record's price below 0 is bad data and
// costs nothing (it would pay the buyer).
template <class T>
T scaled(float factor, T price) {
    // A price of 75 with a discount of 0.25 gives 56.25, which is cut to 56.
    const float v = factor * static_cast<float>(price);
    // Written as a negated comparison so that a NaN also ends up as 0.
    if (!(v > 0.f)) return T(0);
    // Converting a float beyond T's range is undefined in C++, so large values stop at T's
    // maximum. The comparison is made in double, where the int32_t limit is exact.
    if (double(v) >= double(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(v);
}
}  // namespace

RoomItemPrice RoomItemPurchase::computePrices(const Player* player, RoomItemType type, const RoomItemAsset& asset,
                                              bool isUpgrade) {
    const float f = 1.f - discountFor(player, type, isUpgrade);
    return {scaled<int64_t>(f, asset.priceGold), scaled<int32_t>(f, asset.priceEnergy)};
}

bool RoomItemPurchase::canAfford(const Player& player, PriceButton button, RoomItemPrice price) {
    switch (button) {
        case PriceButton::Gold: return player.gold >= price.gold;
        case PriceButton::Energy: return player.energy >= price.energy;
        case PriceButton::GoldEnergy: return player.gold >= price.gold && player.energy >= price.energy;
        case PriceButton::None: return true;
    }
    // Reached only by a value outside the enumerators handled above; it counts as not affordable.
    return false;
}

bool RoomItemPurchase::isBuyable(const Player& player, RoomItemType type, const RoomItemAsset& asset, bool isUpgrade,
                                 PriceButton button, RoomItemPrice price) {
    if (!player.isPassedPrecondition(asset.preconditionType, asset.preconditionLevel)) return false;
    // An upgrade replaces an item that already stands, so the limit applies to new builds only.
    if (!isUpgrade && player.isReachedItemLimit(type)) return false;
    return canAfford(player, button, price);
}

// Does not test the funds itself; canAfford is that test and has to use the same button and price.
void RoomItemPurchase::pay(Player& player, PriceButton button, RoomItemPrice price) {
    switch (button) {
        case PriceButton::Gold: player.updateGold(-price.gold); break;
        case PriceButton::Energy: player.updateEnergy(-price.energy); break;
        case PriceButton::GoldEnergy: player.updateGoldEnergy(-price.gold, -price.energy); break;
        case PriceButton::None: break;
    }
    player.onResourceUpdated();
}

// Expects the computed price, not the record's, so that a discounted purchase gives back what it
// took.
void RoomItemPurchase::refund(Player& player, RoomItemPrice price) {
    if (price.gold == 0 && price.energy == 0) return;
    player.updateGoldEnergy(price.gold, price.energy);
    player.onResourceUpdated();
}

// ---- tiles ----------------------------------------------------------------------------------------

namespace {
// A null tile or one without a room counts as not standing, so canBuildOn and canUpgrade accept a
// null pointer.
bool roomStands(const RoomTile* tile) { return tile && tile->room && !tile->room->isBroken(); }
}  // namespace

bool RoomItemPurchase::canBuildOn(const RoomTile* tile) { return roomStands(tile) && tile->isEmpty(); }

bool RoomItemPurchase::canUpgrade(const RoomTile* tile) {
    return roomStands(tile) && !tile->isEmpty() && VessimCitadelController::isItemUpgradable(tile->itemType);
}

bool RoomItemPurchase::buildItem(RoomTile& tile, Player* owner, RoomItemType type) {
    if (!canBuildOn(&tile) || type == RoomItemType::None) return false;
    tile.initItem(owner, type, 0);
    // The tile's type after the call decides success, and purchaseBuild refunds on false.
    return tile.itemType == type;
}

bool RoomItemPurchase::upgradeItem(RoomTile& tile, RoomItemAssetPtr next) {
    // Only the tile's own next-level record: one taken at an earlier level would build the level
    // after with the HP and effect of the level before.
    if (!next || next != tile.nextItemAsset || !canUpgrade(&tile)) return false;
    // Read before the upgrade, because the level it is compared with is the tile's own and changes
    // in place.
    const int32_t before = tile.level;
    tile.upgradeItem(std::move(next));
    return tile.level > before;
}

RoomItemPrice RoomItemPurchase::refundFor(const RoomItemAsset& asset) { return halves({asset.priceGold, asset.priceEnergy}); }

bool RoomItemPurchase::removeItem(RoomTile& tile, const RoomItemAsset& asset) {
    // A repeated removal stops here, so one item is refunded once.
    if (tile.isEmpty()) return false;
    tile.clear();
    // Half of the record's price, whatever was paid: an item listed at 100 gold and bought for 75
    // gives back 50.
    const RoomItemPrice back = refundFor(asset);
    // Without a user survivor the tile is still cleared and the call still succeeds, with nobody
    // refunded.
    if (Player* user = Player::main()) {
        if (back.gold > 0) user->updateGold(back.gold);
        if (back.energy > 0) user->updateEnergy(back.energy);
        user->onResourceUpdated();
    }
    return true;
}

// ---- the brain --------------------------------------------------------------------------------------

bool RoomItemPurchase::purchaseBuild(Player& player, RoomTile& tile, RoomItemType type, const RoomItemAsset& asset) {
    if (!canBuildOn(&tile)) return false;
    const RoomItemPrice price = computePrices(&player, type, asset, false);
    pay(player, choosePriceButton(price), price);
    if (buildItem(tile, &player, type)) return true;
    refund(player, price);
    return false;
}

bool RoomItemPurchase::purchaseUpgrade(Player& player, RoomTile& tile) {
    // One record serves for both the price and the upgrade; upgradeItem refuses it if the tile's
    // next record has changed in between.
    const RoomItemAssetPtr next = tile.nextItemAsset;
    if (!next || !canUpgrade(&tile)) return false;
    const RoomItemPrice price = computePrices(&player, tile.itemType, *next, true);
    pay(player, choosePriceButton(price), price);
    if (upgradeItem(tile, next)) return true;
    refund(player, price);
    return false;
}
