/*
 * Registers the component as the shared instance in awake and forwards steps and the completion
 * action to the RunnerQueue it owns.
 */
#include "Meta/PopupQueueMeta.h"

#include <utility>

engine::Ref<PopupQueueMeta> PopupQueueMeta::instance_;

void PopupQueueMeta::awake() {
    instance_ = this;
}

void PopupQueueMeta::addToQueue(std::shared_ptr<AsyncRunner> runner) {
    if (popupQueue) popupQueue->enqueue(std::move(runner));
}

void PopupQueueMeta::setOnComplete(std::function<void()> onComplete) {
    if (popupQueue) popupQueue->setOnComplete(std::move(onComplete));
}
