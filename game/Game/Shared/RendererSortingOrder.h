#pragma once
// Sets its renderer's sorting layer and order, every frame, while `updateEveryFrame` is on; with it
// off it changes nothing at all (not even once).
#include <cstdint>
#include <string>

#include "engine/core/Core.h"
#include "engine/render/Renderer.h"

class RendererSortingOrder : public engine::Behaviour {
public:
    std::string layerName;
    int32_t order = 0;
    bool updateEveryFrame = false;
    engine::Ref<engine::Renderer> cachedRenderer;

    void apply();

    const char* typeName() const override { return "RendererSortingOrder"; }

protected:
    void awake() override;
    void update() override { apply(); }
};
