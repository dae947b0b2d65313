#pragma once
// The game scenes' twin of the home screen's window queue (PopupQueueMeta).
#include <memory>

#include "Kestrum/Utility/RunnerQueue.h"
#include "Kestrum/Utility/AsyncRunner.h"
#include "engine/core/Core.h"

class IngamePopupQueueMeta : public engine::Behaviour {
public:
    // The component created last; never cleared.
    static IngamePopupQueueMeta* instance() { return instance_.get(); }

    void addToQueue(std::shared_ptr<AsyncRunner> runner);

    void awake() override;
    const char* typeName() const override { return "IngamePopupQueueMeta"; }

private:
    std::unique_ptr<RunnerQueue> popupQueue = std::make_unique<RunnerQueue>(0.f);
    static engine::Ref<IngamePopupQueueMeta> instance_;
};
