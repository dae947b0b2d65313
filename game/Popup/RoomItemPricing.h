#pragma once
// The pricing rules the shop rows of both rooms (the night's and the tower defence's) follow: which
// price button a price needs, and what a removal gives back. The price and the button kind travel
// with these rules. Each room's own purchase (its wallet, discounts and tiles) builds on them.
#include <cstdint>

struct RoomItemPrice {
    int64_t gold = 0;
    int32_t energy = 0;
    bool operator==(const RoomItemPrice&) const = default;
};

// The price button a row shows. None: both prices are 0 (the row keeps whatever it showed).
enum class PriceButton : int32_t { None = 0, Gold = 1, Energy = 2, GoldEnergy = 3 };

class RoomItemPricing {
public:
    // Gold with energy when both are above 0, gold alone, energy alone; None when both are 0.
    static PriceButton choosePriceButton(RoomItemPrice price);
    // The refund rule of both rooms' removals: whole-number halves of the listed prices, and
    // nothing back for a price of 0 or less.
    static RoomItemPrice halves(RoomItemPrice listed);
};
