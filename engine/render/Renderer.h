#pragma once
// The base of everything drawn in the world: a sorting layer (by name), an order within it and a
// material with a render queue. The world is drawn, for each camera: lower render queue first, then
// sorting layer (in the order of SortingLayers), then sorting order, then farther z first, then
// creation order. Only enabled renderers on active objects are drawn.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/SortingLayers.h"

namespace engine {

class Camera;
class Painter;

// Stand-in of a material: the fields the game sets on one.
struct Material {
    int renderQueue = 3000;               // the transparent queue of the usual engines
    Vector2 mainTextureOffset{0, 0};
    Vector2 mainTextureScale{1, 1};
    Color color = Color::white();
};

class Renderer : public Behaviour {
public:
    ~Renderer() override;
    const std::string& sortingLayerName() const { return sortingLayer_; }
    void setSortingLayerName(std::string name);
    int sortingLayerIndex() const;
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    // The material shared with other renderers (none: the default material).
    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void setSharedMaterial(std::shared_ptr<Material> m) { sharedMaterial_ = std::move(m); }
    // This renderer's own material: made as a copy of the shared one the first time it is asked for.
    Material& material();
    // What drawing uses: the shared material, or the default one.
    const Material& activeMaterial() const;

    // Draws in screen pixels through `camera`.
    virtual void draw(Painter& painter, const Camera& camera) const = 0;

    const char* typeName() const override { return "Renderer"; }

    // Every enabled renderer on an active object, in no particular order (the render pass sorts them).
    static const std::vector<Renderer*>& enabledRenderers();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::string sortingLayer_ = "Default";
    mutable int layerIndex_ = 0;
    mutable uint32_t layerVersion_ = 0;  // 0: not looked up yet
    int sortingOrder_ = 0;
    std::shared_ptr<Material> sharedMaterial_;
    bool ownsMaterial_ = false;
    int32_t listIndex_ = -1;
};

}  // namespace engine
