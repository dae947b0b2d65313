/*
 * Keeps the list of enabled renderers that the render pass walks, and resolves the layer index and
 * material it sorts by. Each renderer remembers its own slot in the list, so enabling and
 * disabling need no search.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::vector<Renderer*>& enabledList() {
    static std::vector<Renderer*> v;
    return v;
}

const Material& defaultMaterial() {
    static const Material m;
    return m;
}

}  // namespace

void Renderer::setSortingLayerName(std::string name) {
    if (name.empty()) name = "Default";
    sortingLayer_ = std::move(name);
    layerVersion_ = 0;
}

// The name is looked up again only after the layers' version has changed or the name was set.
int Renderer::sortingLayerIndex() const {
    if (layerVersion_ != SortingLayers::version()) {
        layerIndex_ = SortingLayers::indexOf(sortingLayer_);
        layerVersion_ = SortingLayers::version();
    }
    return layerIndex_;
}

Material& Renderer::material() {
    if (!ownsMaterial_) {
        sharedMaterial_ = std::make_shared<Material>(sharedMaterial_ ? *sharedMaterial_ : defaultMaterial());
        ownsMaterial_ = true;
    }
    return *sharedMaterial_;
}

const Material& Renderer::activeMaterial() const {
    return sharedMaterial_ ? *sharedMaterial_ : defaultMaterial();
}

const std::vector<Renderer*>& Renderer::enabledRenderers() { return enabledList(); }

void Renderer::onEnable() {
    if (listIndex_ >= 0) return;
    auto& v = enabledList();
    listIndex_ = static_cast<int32_t>(v.size());
    v.push_back(this);
}

// Fills the gap with the last entry: disabling A in [A, B, C] gives [C, B], with C's index now 0.
// When this is itself the last entry it is written over itself, so its index must be reset to -1
// last.
void Renderer::onDisable() {
    if (listIndex_ < 0) return;
    auto& v = enabledList();
    // The pass sorts with creation order as the last key, so the list order does not matter.
    v[static_cast<size_t>(listIndex_)] = v.back();
    v[static_cast<size_t>(listIndex_)]->listIndex_ = listIndex_;
    v.pop_back();
    listIndex_ = -1;
}

// Keeps a destroyed renderer from staying in the list; does nothing if it was already disabled.
Renderer::~Renderer() { Renderer::onDisable(); }

}  // namespace engine
