/*
 * Writes layer and order on awake, then compares them each frame and writes just what differs.
 * Without a renderer both steps do nothing, and update does not search again.
 */
#include "Game/Shared/MeshSortingOrder.h"

void MeshSortingOrder::awake() {
    cachedRenderer = getComponent<engine::Renderer>();
    if (engine::Renderer* r = cachedRenderer.get()) {
        r->setSortingLayerName(layerName);
        r->setSortingOrder(order);
    }
}

void MeshSortingOrder::update() {
    engine::Renderer* r = cachedRenderer.get();
    if (!r) return;
    if (r->sortingLayerName() != layerName) r->setSortingLayerName(layerName);
    if (r->sortingOrder() != order) r->setSortingOrder(order);
}
