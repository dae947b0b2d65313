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
    // Frames the room's tiles clear of the HUD's widgets along the top (`hud`: the HUD's root), so
    // every tile can be seen and tapped whole on every screen; the camera zooms out only where a
    // screen needs it. Called once the HUD is built.
    static void frameField(engine::GameObject* hud);
};
