#pragma once
// The nearest of several things to a point on the plane of play, by squared distance; the first one
// offered wins a tie.
#include <limits>

#include "engine/core/Core.h"

namespace vessim {

// The squared distance on the plane (depth aside).
inline float planeDistance2(engine::Vector3 a, engine::Vector3 b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

template <class T>
class Nearest {
public:
    explicit Nearest(engine::Vector3 from) : from_(from) {}

    // `item` stands at `at`; a `weight` below 1 prefers it as if it stood nearer.
    void offer(T* item, engine::Vector3 at, float weight = 1.f) {
        const float d = planeDistance2(at, from_) * weight;
        if (d < best_) {
            best_ = d;
            item_ = item;
        }
    }
    T* best() const { return item_; }

private:
    engine::Vector3 from_;
    float best_ = std::numeric_limits<float>::max();
    T* item_ = nullptr;
};

}  // namespace vessim
