#pragma once
// Frames a field between the HUD's two bands: the camera shows the world from `fieldBottom` to
// `fieldTop` in the part of the screen the widgets along the top and the bottom leave free. It
// keeps its usual size where that part is tall enough and zooms out only as far as a screen's bands
// require, so nothing the player must see or touch hides under a button or a counter.
//
// A field the camera always shows whole (the day's) is held in place every frame. A field the player
// may drag around (the tower defence's) only takes its size from the frame; the mode moves the camera
// to `restingY` when it hands the field to the player.
#include <optional>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"

class FieldFrame : public engine::Behaviour {
public:
    float baseSize = 8.f;     // the camera's half height where the field fits as it is
    float fieldTop = 0.f;     // world y of the highest thing the player must see
    float fieldBottom = 0.f;  // world y of the lowest
    float centreY = 0.f;      // where the camera stands when the bands leave it free to
    bool holdsPosition = true;  // false: the frame sets the size only, the mode places the camera
    std::vector<engine::Ref<engine::GameObject>> topBand;     // the HUD's widgets along the top
    std::vector<engine::Ref<engine::GameObject>> bottomBand;  // and along the bottom

    struct Placement {
        float size = 0;  // the camera's half height
        float y = 0;     // the camera's y
    };
    // The frame for the screen as its bands stand now; none before the HUD has a layout or on a
    // screen with no room between its bands.
    std::optional<Placement> placement() const;
    // The camera's y that frames the field at the camera's current size.
    float restingY() const;
    // Sizes (and, where it holds the position, places) the camera now.
    void fit();

    const char* typeName() const override { return "FieldFrame"; }

protected:
    void start() override { fit(); }
    void lateUpdate() override { fit(); }
};
