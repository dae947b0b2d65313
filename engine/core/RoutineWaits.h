#pragma once
// The wait objects a Routine awaits: the next frame, the end of the frame, seconds (scaled or
// realtime), and a predicate (until / while). The rules of waiting are in Routine.h.
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Routine.h"

namespace engine {

enum class WaitKind { NextFrame, Seconds, SecondsRealtime, Until, While, EndOfFrame };

// Base of the wait objects; `co_await` any of them inside a Routine.
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

struct NextFrame : WaitBase {
    void await_suspend(Routine::Handle h) const;
};
struct WaitForEndOfFrame : WaitBase {
    void await_suspend(Routine::Handle h) const;
};
struct WaitForSeconds : WaitBase {
    float duration = 0;
    explicit WaitForSeconds(float s) : duration(s) {}
    void await_suspend(Routine::Handle h) const;
};
struct WaitForSecondsRealtime : WaitBase {
    float duration = 0;
    explicit WaitForSecondsRealtime(float s) : duration(s) {}
    void await_suspend(Routine::Handle h) const;
};
// Resumes on the first frame after the wait began on which pred() is true.
struct WaitUntil : WaitBase {
    std::function<bool()> pred;
    explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
    void await_suspend(Routine::Handle h) const;
};
// Resumes on the first frame after the wait began on which pred() is false.
struct WaitWhile : WaitBase {
    std::function<bool()> pred;
    explicit WaitWhile(std::function<bool()> p) : pred(std::move(p)) {}
    void await_suspend(Routine::Handle h) const;
};

inline NextFrame nextFrame() { return {}; }
inline WaitForEndOfFrame endOfFrame() { return {}; }
inline WaitForSeconds seconds(float s) { return WaitForSeconds(s); }
inline WaitForSecondsRealtime secondsRealtime(float s) { return WaitForSecondsRealtime(s); }
template <class F>
WaitUntil until(F pred) {
    static_assert(std::is_trivially_destructible_v<F>,
                  "a predicate written inside co_await may capture only pointers and plain values; "
                  "name the wait first: engine::WaitUntil wait(pred); co_await wait;");
    return WaitUntil(std::move(pred));
}
template <class F>
WaitWhile whileTrue(F pred) {
    static_assert(std::is_trivially_destructible_v<F>,
                  "a predicate written inside co_await may capture only pointers and plain values; "
                  "name the wait first: engine::WaitWhile wait(pred); co_await wait;");
    return WaitWhile(std::move(pred));
}

}  // namespace engine
