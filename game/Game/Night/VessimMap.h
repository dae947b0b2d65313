#pragma once
// The map object of a night: the rooms of the building, the point where survivors appear and the
// spots where monsters appear and go to recover. It is built from the map's authored layout
// (NightMapBuilder), which limits the main camera to the map once the fields are set.
#include <cstdint>
#include <vector>

#include "Records/VessimMapAsset.h"
#include "Records/MapCell.h"
#include "engine/core/Core.h"

class Room;

class VessimMap : public engine::Behaviour {
public:
    // The camera may show half the map's size less these margins around the map's centre.
    static constexpr float CAMERA_MARGIN_X = 2.f;
    static constexpr float CAMERA_MARGIN_Y = 5.f;

    // Width (x) and height (y) of the playing area in grid cells.
    MapCell mapSize;
    engine::Ref<engine::Transform> playerSpawningPoint;
    std::vector<engine::Ref<Room>> listRoom;
    std::vector<engine::Ref<engine::Transform>> listHpRecoverySpot;

    // The camera's half-extents for this map: |width / 2 - 2| and |height / 2 - 5|.
    engine::Vector2 cameraLimit() const;
    // Sets the main camera's area limiter (added when it has none) to cameraLimit(), and resizes the
    // touch area of a drag handler that is already there and has it move the map with the finger;
    // the camera gets room past the limits where the HUD covers the screen (NightCameraFrame).
    // Nothing without a main camera.
    void applyCameraLimit() const;

    const char* typeName() const override { return "VessimMap"; }
};
