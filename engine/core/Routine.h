#pragma once
// Routines: functions that wait across frames, written as C++20 coroutines.
//
//   engine::Routine blink(Ref<Image> img) {            // parameters by value
//       auto wait = engine::seconds(0.5f);             // a wait object is reusable and shareable
//       while (true) { co_await wait; ... }
//   }
//   RoutineHandle h = behaviour->startRoutine(blink(img));
//
// Rules: the body runs at once up to its first wait; a wait of 0 or less resumes next frame whatever
// the time scale; scaled waits stand still at time scale 0, realtime waits do not; `co_await other()`
// runs another routine to its end first. A routine stops when its host behaviour is destroyed or its
// object deactivated, or by stopRoutine / stopAllRoutines (a routine stopping itself ends at its
// next wait). Never make a capturing lambda a coroutine: its captures die before it resumes.
//
// GCC 12 destroys a closure twice when it is made inside a co_await expression, so a predicate
// written inline may capture only trivially destructible values (pointers, numbers):
//     co_await engine::until([this] { return ready; });               // fine
// One that captures a Ref, a string or a std::function must be named first:
//     engine::WaitUntil wait([target] { return !target; });
//     co_await wait;
// until() and whileTrue() refuse the unsafe inline form at compile time.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

struct RoutineState;

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(h_); }
    Handle release() { return std::exchange(h_, {}); }

    // Awaiting a routine runs it inside the awaiting one, up to its end.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();

private:
    Handle h_;
};

}  // namespace engine

#include "engine/core/RoutineWaits.h"
