/*
 * Writes the configured queue number into its renderer's material, if it has one.
 */
#include "Game/Shared/MeshCustomRenderQueue.h"

void MeshCustomRenderQueue::apply() {
    if (!meshRenderer) meshRenderer = getComponent<engine::Renderer>();
    if (engine::Renderer* r = meshRenderer.get()) r->material().renderQueue = renderQueue;
}
