#pragma once
// A timeline of tweens and callbacks that plays as one tween (the rules are in Tween.h).
#include <functional>

#include "engine/tween/TweenOps.h"

namespace engine {

class Tween;

// A timeline of tweens and callbacks that plays as one tween. Members are placed when added (a
// member's delay moves its place); they keep their own ease, loops and callbacks, while time,
// pause and play belong to the sequence: a member's own handle can only drop it (kill). Members
// start when the playhead reaches them; callbacks run when it passes them (yoyo loops pass them
// again on the way back). Nothing can be added once the sequence has started.
class Sequence : public TweenOps<Sequence> {
public:
    Sequence() = default;
    // At the end of the timeline (after the last tween or interval).
    Sequence& append(const Tween& t);
    // At the same time as the tween appended or inserted last.
    Sequence& join(const Tween& t);
    // At a given time from the start of the timeline.
    Sequence& insert(float atPosition, const Tween& t);
    Sequence& appendInterval(float seconds);
    Sequence& appendCallback(std::function<void()> fn);

private:
    friend class Tween;
    explicit Sequence(tween_detail::Handle h) : TweenOps(h) {}
    Sequence& place(double atPosition, const Tween& t, bool updatesLastInsert);
};

}  // namespace engine
