#pragma once
// The record of one room item kind at one level: its name, icon, prices and the item's number
// (door hit points, bed or ore gold per tick, tower energy per tick, and the like). Authored per
// level for the upgradable kinds, once for the others; levels past an authored list are clones of
// its last entry with grown values. Held and handed out through shared pointers to const: an
// authored record is shared by every item built from it and never changed after loading.
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Records/RoomItemType.h"

struct RoomItemAsset {
    std::string displayName;  // localisation term of the name
    std::string nameSuffix;   // written after the localised name when not empty
    std::string preview;      // sprite of the build and upgrade windows
    int64_t priceGold = 0;
    int32_t priceEnergy = 0;
    int64_t effectValue = 0;
    // The owner must have this item at preconditionLevel first; None: no precondition.
    RoomItemType preconditionType = RoomItemType::None;
    int32_t preconditionLevel = 0;

    RoomItemAsset() = default;
    RoomItemAsset(const RoomItemAsset&) = default;
    RoomItemAsset& operator=(const RoomItemAsset&) = default;
    virtual ~RoomItemAsset() = default;

    // A new record with every field copied (a turret's stat included).
    virtual std::shared_ptr<RoomItemAsset> clone() const { return std::make_shared<RoomItemAsset>(*this); }

    bool operator==(const RoomItemAsset&) const = default;
};

using RoomItemAssetPtr = std::shared_ptr<const RoomItemAsset>;

void from_json(const nlohmann::json& j, RoomItemAsset& asset);
