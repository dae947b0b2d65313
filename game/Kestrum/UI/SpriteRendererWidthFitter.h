#pragma once
// Scales a world sprite (the day scene's play container) so that it spans the main camera's visible
// width, the camera's aspect kept within [minAspect, maxAspect], and tells the game helper the
// scale and aspect it used.
#include "engine/core/Core.h"

class SpriteRendererWidthFitter : public engine::Behaviour {
public:
    bool fitOnAwake = false;
    float minAspect = 0;
    float maxAspect = 1;

    void fit();

    const char* typeName() const override { return "SpriteRendererWidthFitter"; }

protected:
    void awake() override {
        if (fitOnAwake) fit();
    }
    void start() override {
        if (!fitOnAwake) fit();
    }
};
