#pragma once
// The map object of a run, built from its record: its size, its room with the tiles, the monster
// portals and the walls the monsters walk around. Creating it sets the camera's area.
#include <cstdint>
#include <vector>

#include "Game/TowerDefense/TdMapAsset.h"
#include "engine/core/Core.h"

class TdRoom;

class TdMap : public engine::Behaviour {
public:
    TdMapAsset asset;
    engine::Ref<TdRoom> room;
    std::vector<engine::Ref<engine::Transform>> listMonsterPortal;

    int32_t mapWidth() const { return asset.width; }
    int32_t mapHeight() const { return asset.height; }
    const std::vector<TdWave>& listTdWave() const { return asset.listTdWave; }

    // The map object with its room, tiles, portals and floor, at the world origin.
    static TdMap* build(const TdMapAsset& record);
    // The camera's half extents: |width / 2 - 3| by |height / 2 - 6|.
    static engine::Vector2 cameraLimit(int32_t width, int32_t height);

    const char* typeName() const override { return "TdMap"; }
};
