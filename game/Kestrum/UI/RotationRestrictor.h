#pragma once
// Keeps its object upright (world rotation 0) while its parents turn: the icon of a flying item.
// The reset runs every frame after the tweens have turned the parents, before anything is drawn.
#include "engine/core/Core.h"

class RotationRestrictor : public engine::Behaviour {
public:
    bool isRestricted = true;

    void onEnable() override;
    void onDisable() override;
    const char* typeName() const override { return "RotationRestrictor"; }

    // Resets every enabled restrictor (the frame step; tests may call it).
    static void restrictAll();
};
