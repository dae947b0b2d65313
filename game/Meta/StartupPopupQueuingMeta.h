#pragma once
// The home scene's start-up queuing slot: it waits the half second the queuing components wait and
// queues nothing of its own.
#include "engine/core/Core.h"

class StartupPopupQueuingMeta : public engine::Behaviour {
public:
    static constexpr float DELAY = 0.5f;
    const char* typeName() const override { return "StartupPopupQueuingMeta"; }

protected:
    void start() override;

private:
    engine::Routine queueStartupPopups();
};
