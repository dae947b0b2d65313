#pragma once
// The main-thread dispatcher: work handed over from any thread (the SDK's answers, the consent
// service's listener calls) runs on the main thread, oldest first.
//
// It is a thin face of the engine's main-thread queue, not a second queue: `enqueue` posts to
// engine::MainThread, and this component drains that queue during its update. The engine drains the
// same queue at each frame's start, which is where the native side's messages are delivered. So one
// frame goes:
//   1. frame start: the native messages sent since the last drain are delivered (a receiver's
//      handler runs, and hands its work over);
//   2. updates: this component runs the work handed over in step 1, in the same frame.
// Work handed over while this component drains waits for the next frame's start. The queue keeps
// one order for everything in it: a message the native side sends during a frame, before this
// component's update, is delivered in that update (its handler's work then waits for the next
// frame's start).
//
// The SDK front's object carries it, from the first scene on, for the whole run.
#include <functional>

#include "engine/core/Core.h"

class MainThreadDispatcher : public engine::Behaviour {
public:
    // Safe from any thread.
    static void enqueue(std::function<void()> work);

    void update() override;

    const char* typeName() const override { return "MainThreadDispatcher"; }
};
