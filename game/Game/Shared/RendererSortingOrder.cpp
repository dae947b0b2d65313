/*
 * Applies a sorting layer and order through one shared, flag-gated method.
 */
#include "Game/Shared/RendererSortingOrder.h"

void RendererSortingOrder::awake() {
    cachedRenderer = getComponent<engine::Renderer>();
    apply();
}

void RendererSortingOrder::apply() {
    if (!updateEveryFrame) return;
    engine::Renderer* r = cachedRenderer.get();
    if (!r) return;
    // An empty layer name leaves the renderer's layer alone; the order is still applied.
    if (!layerName.empty() && r->sortingLayerName() != layerName) r->setSortingLayerName(layerName);
    if (r->sortingOrder() != order) r->setSortingOrder(order);
}
