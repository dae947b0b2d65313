/*
 * Passes runners to a queue the component owns; the instance awakened last is the shared one.
 */
#include "Meta/IngamePopupQueueMeta.h"

#include <utility>

engine::Ref<IngamePopupQueueMeta> IngamePopupQueueMeta::instance_;

void IngamePopupQueueMeta::awake() {
    instance_ = this;
}

void IngamePopupQueueMeta::addToQueue(std::shared_ptr<AsyncRunner> runner) {
    if (popupQueue) popupQueue->enqueue(std::move(runner));
}
