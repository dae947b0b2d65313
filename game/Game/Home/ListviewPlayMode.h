#pragma once
// One circular stage list of the play page, for one mode: its content ids are stage indices.
// When it stops moving, or a box of it is touched, its focused stage becomes the selection.
#include "Helper/GameMode.h"
#include "engine/ui/CircularScrollList.h"

class ListviewPlayMode : public engine::CircularScrollList {
public:
    GameMode gameMode = GameMode::Night;
    // Authored: whether a selection made by moving the list is saved.
    bool saveOnMovementEnded = true;

    void onListviewMovementEnded(bool willSave);
    const char* typeName() const override { return "ListviewPlayMode"; }

protected:
    void awake() override;
};
