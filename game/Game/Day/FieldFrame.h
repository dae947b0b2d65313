#pragma once
// Frames the day's field between the HUD's two bands: the camera shows the world from the wall's foot
// (`fieldBottom`) to where the enemies come in with their bars and damage numbers (`fieldTop`) in
// the part of the screen the top buttons and the bottom skill slots leave free. It keeps its usual
// size where that part is tall enough and zooms out only as far as a screen's bands require, so an
// enemy never walks behind a button and a number never hides under one.
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"

class FieldFrame : public engine::Behaviour {
public:
    float baseSize = 8.f;     // the camera's half height where the field fits as it is
    float fieldTop = 0.f;     // world y of the highest thing the player must see
    float fieldBottom = 0.f;  // world y of the lowest
    std::vector<engine::Ref<engine::GameObject>> topBand;     // the HUD's widgets along the top
    std::vector<engine::Ref<engine::GameObject>> bottomBand;  // and along the bottom

    // Places the camera now, from where the bands stand on the screen.
    void fit();

    const char* typeName() const override { return "FieldFrame"; }

protected:
    void start() override { fit(); }
    void lateUpdate() override { fit(); }
};
