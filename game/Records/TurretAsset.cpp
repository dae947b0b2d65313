/*
 * Reads the shared room item fields first, then the optional turret stats.
 */
#include "Records/TurretAsset.h"

void from_json(const nlohmann::json& j, TurretAsset& asset) {
    from_json(j, static_cast<RoomItemAsset&>(asset));
    if (j.contains("stat")) j.at("stat").get_to(asset.stat);
}
