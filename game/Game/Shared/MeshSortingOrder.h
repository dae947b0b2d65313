#pragma once
// Holds its renderer at a sorting layer and order: set when created and set again whenever
// something else changed them.
#include <cstdint>
#include <string>

#include "engine/core/Core.h"
#include "engine/render/Renderer.h"

class MeshSortingOrder : public engine::Behaviour {
public:
    std::string layerName = "Default";
    int32_t order = 0;
    engine::Ref<engine::Renderer> cachedRenderer;

    const char* typeName() const override { return "MeshSortingOrder"; }

protected:
    void awake() override;
    void update() override;
};
