/*
 * Holds one replaceable action per object; clicks do nothing while it is empty.
 */
#include "Kestrum/UI/PointerClickDispatcher.h"

#include <utility>

void PointerClickDispatcher::setListener(std::function<void()> listener) { onClick = std::move(listener); }

void PointerClickDispatcher::onPointerClick(engine::PointerEventData&) {
    if (onClick) {
        // The copy keeps the running function alive if it replaces onClick.
        const auto action = onClick;
        action();
    }
}
