#pragma once
// The pool of tweens and their frame step. The engine runs `update` once a frame after lateUpdate
// (hooked in when the first tween is made after a boot); tests and benchmarks may call it directly.
namespace engine {

class TweenSystem {
public:
    // Advances every running tween: normal ones by deltaTime, unscaled ones by unscaledDeltaTime.
    // A call from inside a tween callback is ignored.
    static void update(float deltaTime, float unscaledDeltaTime);
    // Running top-level tweens and sequences (members of sequences are not counted).
    static int activeCount();
    // Drops every tween at once without running callbacks (engine shutdown).
    static void clear();
};

}  // namespace engine
