#pragma once
// The settings and controls that a tween and a sequence share (the rules are in Tween.h).
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenPlugin.h"

namespace engine {

class Object;
class GameObject;

enum class LoopType : uint8_t {
    Restart,  // every loop runs from the start value to the end value
    Yoyo,     // odd loops run back from the end to the start
};
void to_json(nlohmann::json& j, LoopType t);
void from_json(const nlohmann::json& j, LoopType& t);

// The settings and controls every tween and sequence has. Setters return the handle itself.
template <class Self>
class TweenOps {
public:
    Self& setEase(Ease ease);
    Self& setDelay(float seconds);
    // loops: how many times to run; -1 runs forever. 0 counts as 1.
    Self& setLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is added to the start value read when the tween starts.
    Self& setRelative(bool relative = true);
    // The duration given is a speed in units per second; the time follows from the distance.
    Self& setSpeedBased(bool speedBased = true);
    // true: advance by unscaled time (ignores the time scale, runs during a pause).
    Self& setUpdate(bool ignoreTimeScale);
    // Tags used by the static kill, pause and play. An id is an integer or an object.
    Self& setId(int64_t id);
    Self& setId(const Object* id);
    Self& setTarget(const Object* target);
    // The tween dies silently (no onComplete) when this object is destroyed.
    Self& setLink(const GameObject* owner);
    Self& onStart(std::function<void()> fn);
    Self& onUpdate(std::function<void()> fn);
    Self& onComplete(std::function<void()> fn);

    // Ends the tween now; with complete, it first jumps to its end and runs onComplete.
    // An endless tween has no end: completing it only kills it.
    void kill(bool complete = false);
    void complete() { kill(true); }
    void pause();
    void play();
    bool isActive() const;
    bool isPlaying() const;  // active and not paused
    // Seconds of one loop, or of every loop (-1 for endless); 0 when inactive. A speed-based
    // tween knows its duration only once it has started.
    float duration(bool includeLoops = true) const;

    explicit operator bool() const { return isActive(); }
    tween_detail::Handle handle() const { return h_; }

protected:
    TweenOps() = default;
    explicit TweenOps(tween_detail::Handle h) : h_(h) {}
    Self& self() { return static_cast<Self&>(*this); }
    tween_detail::Handle h_;
};

}  // namespace engine
