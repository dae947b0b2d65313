#pragma once
// The world of a tower-defence run: the camera, the building records, the path-finding grid, the
// monster container, the pools, the drag receiver and the controller with its authored fields.
// The controller plays `map` when one is given, else the record of the chosen map number.
#include <optional>

#include "Game/TowerDefense/TdController.h"
#include "Game/TowerDefense/TdMapAsset.h"

class TdScene {
public:
    static TdController* buildWorld(std::optional<TdMapAsset> map);
};
