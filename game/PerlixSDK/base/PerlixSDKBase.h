#pragma once
// Small helpers of the bridge package: its own log line behind a debug switch, Unix timestamps,
// and a routine that calls a delegate after a delay.
#include <cstdint>
#include <exception>
#include <functional>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/core/Routine.h"

class PerlixSDKBase {
public:
    // Off from start-up: the bridge then writes none of its own lines.
    static bool debugLog;

    static void Log(std::string_view text);
    // The line, then the error.
    static void Log(std::string_view text, const std::exception& error);

    // Unix seconds of a local date and time: the instant that local wall-clock time names, counted
    // from 1970-01-01 00:00:00 UTC, in 64 bits (past 2038).
    static int64_t ToTimestamp(const engine::LocalDateTime& value);
    // Unix seconds of now, from the engine's clock.
    static int64_t NowTimestamp();

    // Waits, then calls `callBack` (an empty one is skipped):
    //   a delay that is not a number: at once, before the routine first waits;
    //   below 0.01 s: one frame;
    //   ignoreTimeScale: `time` seconds of real time, also while the game's time scale is 0;
    //   otherwise `time` seconds of scaled game time.
    // Start it on a component: host->startRoutine(PerlixSDKBase::ICoroutine(2.0, fn, true)).
    static engine::Routine ICoroutine(double time, std::function<void()> callBack, bool ignoreTimeScale);
};
