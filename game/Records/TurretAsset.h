#pragma once
// The stats of a turret (damage per projectile, shots per second, reach in world units) and the
// record of one turret level: a room item record with the turret's base stats. A survivor's turret
// bonuses use the same stat record as fractions (0.2 = +20 %).
#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

#include "Records/RoomItemAsset.h"
#include "Records/TurretStat.h"

struct TurretAsset : RoomItemAsset {
    TurretStat stat;

    TurretAsset() = default;
    TurretAsset(const TurretAsset&) = default;
    TurretAsset& operator=(const TurretAsset&) = default;

    std::shared_ptr<RoomItemAsset> clone() const override { return std::make_shared<TurretAsset>(*this); }
    std::shared_ptr<TurretAsset> cloneTurret() const { return std::make_shared<TurretAsset>(*this); }

    bool operator==(const TurretAsset&) const = default;
};

using TurretAssetPtr = std::shared_ptr<const TurretAsset>;

void from_json(const nlohmann::json& j, TurretAsset& asset);
