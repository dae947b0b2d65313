#pragma once
// The home screen's queue of window steps: a feature adds a step that opens its window and
// completes when the window has closed, and the next step starts only then. Steps run one at a
// time, first in, first out; a step added to an empty queue starts at once.
#include <functional>
#include <memory>

#include "Kestrum/Utility/RunnerQueue.h"
#include "Kestrum/Utility/AsyncRunner.h"
#include "engine/core/Core.h"

class PopupQueueMeta : public engine::Behaviour {
public:
    // The component created last; it is never cleared, so it reads as none once its scene is gone.
    static PopupQueueMeta* instance() { return instance_.get(); }

    void addToQueue(std::shared_ptr<AsyncRunner> runner);
    // The action run once when the queue becomes empty; it replaces the one set before.
    void setOnComplete(std::function<void()> onComplete);

    void awake() override;
    const char* typeName() const override { return "PopupQueueMeta"; }

private:
    std::unique_ptr<RunnerQueue> popupQueue = std::make_unique<RunnerQueue>(0.f);
    static engine::Ref<PopupQueueMeta> instance_;
};
