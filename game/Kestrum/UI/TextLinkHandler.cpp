/*
 * Tests a click against the label's links and, on a hit, passes its world point to the callback;
 * without a label or a global canvas the click is ignored.
 */
#include "Kestrum/UI/TextLinkHandler.h"

#include <utility>

#include "Kestrum/UI/CanvasGlobal.h"
#include "engine/ui/Canvas.h"

void TextLinkHandler::setOnClickLinkCallback(std::function<void(engine::Vector3)> callback) {
    onClickLink = std::move(callback);
}

void TextLinkHandler::onPointerClick(engine::PointerEventData& e) {
    engine::Text* text = uiText.get();
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!text || !canvas) return;
    const engine::Camera* camera = canvas->canvasCamera.get();
    if (text->findLinkAt(e.position, camera) < 0) return;
    engine::Vector3 p = engine::Canvas::screenToWorldPoint(camera, e.position);
    if (const engine::Transform* plane = CanvasGlobal::instanceTransform()) p.z = plane->position().z;
    if (onClickLink) {
        // Called through a copy, so the callback may replace onClickLink while it is running.
        const auto callback = onClickLink;
        callback(p);
    }
}

void TextLinkHandler::reset() { uiText = getComponent<engine::Text>(); }
