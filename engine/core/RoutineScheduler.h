#pragma once
// Engine-internal: the list of running routines and their waits.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour;

struct RoutineState {
    uint64_t id = 0;
    Behaviour* host = nullptr;
    std::shared_ptr<LifeToken> hostLife;
    Routine::Handle top;
    Routine::Handle leaf;  // the innermost routine, the one that is waiting
    WaitKind wait = WaitKind::NextFrame;
    double deadline = 0;
    int64_t waitFrame = 0;
    bool waitAfterEndOfFrame = false;  // an end-of-frame wait begun during that phase
    std::function<bool()> pred;
    bool finished = false;
    bool stopped = false;
    bool running = false;
};

class RoutineScheduler {
public:
    static RoutineHandle start(Behaviour* host, Routine routine);
    static void stop(RoutineHandle h);
    static void stopAll(const Behaviour* host);
    static void runFrame();       // waits other than end-of-frame
    static void runEndOfFrame();
    static void clear();          // shutdown: frames destroyed, nothing resumed
    static size_t count();
    static bool inEndOfFramePhase();
};

}  // namespace engine
