#pragma once
// Puts its renderer's material into a given render queue when it starts.
#include <cstdint>

#include "engine/core/Core.h"
#include "engine/render/Renderer.h"

class MeshCustomRenderQueue : public engine::Behaviour {
public:
    int32_t renderQueue = 3000;
    engine::Ref<engine::Renderer> meshRenderer;  // the own renderer when none is set

    void apply();

    const char* typeName() const override { return "MeshCustomRenderQueue"; }

protected:
    void start() override { apply(); }
};
