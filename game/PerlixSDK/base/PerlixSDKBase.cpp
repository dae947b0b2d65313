/*
 * Offers debug logging, Unix timestamps and a delayed callback. The log methods share the static
 * debugLog switch, which a shutdown hook turns off again; the timestamps and the delay keep no
 * state here.
 */
#include "PerlixSDK/base/PerlixSDKBase.h"

#include <chrono>
#include <cmath>
#include <string>

#include "PerlixSDK/PerlixSDKConstants.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

bool PerlixSDKBase::debugLog = false;

namespace {
// A restart is a new run: the switch is off again.
const bool g_resetRegistered = [] {
    engine::Engine::onEveryShutdown([] { PerlixSDKBase::debugLog = false; });
    return true;
}();
}  // namespace

void PerlixSDKBase::Log(std::string_view text) {
    if (!debugLog) return;
    engine::Log::info(std::string(PerlixSDKConstants::kLogPrefix) + std::string(text));
}

void PerlixSDKBase::Log(std::string_view text, const std::exception& error) {
    if (!debugLog) return;
    Log(text);
    engine::Log::error(std::string(PerlixSDKConstants::kLogPrefix) + error.what());
}

int64_t PerlixSDKBase::ToTimestamp(const engine::LocalDateTime& value) {
    const auto instant =
        engine::Clock::fromLocal(value.year, value.month, value.day, value.hour, value.minute, value.second);
    return std::chrono::duration_cast<std::chrono::seconds>(instant.time_since_epoch()).count();
}

int64_t PerlixSDKBase::NowTimestamp() { return engine::Clock::unixSeconds(); }

engine::Routine PerlixSDKBase::ICoroutine(double time, std::function<void()> callBack, bool ignoreTimeScale) {
    // NaN fails every comparison, so without this branch it would pass the short-delay test below
    // and reach the waits.
    if (std::isnan(time)) {
        if (callBack) callBack();
        co_return;
    }
    // Zero and negative delays land here too.
    if (time < 0.01) {
        co_await engine::nextFrame();
    } else if (ignoreTimeScale) {
        // The clock is checked once a frame: noted at 10.0 with a delay of 2, the callback runs on
        // the first frame whose clock reads 12.0 or more.
        const double noted = engine::Time::realtimeSinceStartup();
        while (noted + time > engine::Time::realtimeSinceStartup()) co_await engine::nextFrame();
    } else {
        co_await engine::seconds(static_cast<float>(time));
    }
    if (callBack) callBack();
}
