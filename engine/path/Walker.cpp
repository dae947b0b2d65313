/*
 * Moves an object along the latest path and decides when it has arrived or failed. requestSearch()
 * numbers each search and queues it; onPathFound() accepts only the number still pending, then
 * update() walks the points. The arrival action is tied to a search number as well, so an older
 * path cannot set it off.
 */
#include "engine/path/Walker.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/path/Pathfinder.h"

namespace engine {
namespace {
// A new path that ends this close to where the walker stands keeps it arrived.
constexpr float kArrivedEpsilon = 1e-3f;
}  // namespace

void Walker::setSpeed(float unitsPerSecond) {
    if (std::isfinite(unitsPerSecond) && unitsPerSecond >= 0) {
        speed_ = unitsPerSecond;
        return;
    }
    Log::warning("walker '" + name() + "': speed must be a non-negative number, using 0");
    speed_ = 0;
}

void Walker::setDestination(Vector2 point) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
        Log::warning("walker '" + name() + "': a non-finite destination was ignored");
        // The previous destination, if any, stays in force.
        return;
    }
    destination_ = point;
    hasDestination_ = true;
}

Vector2 Walker::position2D() const { return transform()->position(); }

void Walker::searchPath() {
    onArrived_ = nullptr;
    failureReported_ = false;
    requestSearch();
}

void Walker::searchPath(std::function<void()> onArrived) {
    onArrived_ = nullptr;
    failureReported_ = false;
    if (!requestSearch()) return;
    // Stored only once a search is queued; the answer comes on a later frame, so it cannot arrive
    // before this.
    onArrived_ = std::move(onArrived);
    arrivalSearch_ = searchCounter_;
}

bool Walker::requestSearch() {
    lastSearchTime_ = Time::timeAsDouble();
    // Emitted before the checks below, so a listener can supply even the first destination.
    searching.emit();
    if (!hasDestination_) {
        Log::warning("walker '" + name() + "': path search with no destination");
        return false;
    }
    const uint64_t id = ++searchCounter_;
    pendingSearch_ = id;
    // The callback may outlive the walker, hence a reference that is tested when the answer comes.
    Ref<Walker> self(this);
    Pathfinder::request(Pathfinder::active(), position2D(), destination_, [self, id](const Path& p) {
        if (Walker* w = self.get()) w->onPathFound(id, p);
    });
    return true;
}

void Walker::onPathFound(uint64_t search, const Path& path) {
    if (search != pendingSearch_) return;  // superseded, or dropped by a disable
    pendingSearch_ = 0;
    pathSearch_ = search;
    points_ = path.points;
    pathPartial_ = path.partial;
    next_ = 1;  // the first point is where the walker stood when it asked
    // Keeping the arrived state here stops repeated searches to the same spot from emitting
    // reachedEnd each time.
    const bool stillThere = reachedEnd_ && !pathPartial_ && !points_.empty() &&
                            Vector2::distance(points_.back(), position2D()) <= kArrivedEpsilon;
    if (!stillThere) reachedEnd_ = false;
    // With a single point there is nothing to walk, and the next update that may move counts as
    // the arrival.
    if (points_.size() < 2) next_ = points_.size();

    if (!path.empty() && !path.partial) {
        failureReported_ = false;
        return;
    }
    // The destination is out of reach: the arrival action will never be due.
    onArrived_ = nullptr;
    if (failureReported_) return;
    failureReported_ = true;
    pathFailed.emit();
}

// Spends the distance across several legs, so corners cost no time: with 5 to go and legs of 2 and
// 4, it passes the first point and ends 3 along the second leg.
void Walker::walk(float distance) {
    Vector3 pos = transform()->position();
    Vector2 at{pos.x, pos.y};
    while (next_ < points_.size()) {
        const Vector2 target = points_[next_];
        const float left = Vector2::distance(at, target);
        if (left > distance) {
            at = Vector2::moveTowards(at, target, distance);
            break;
        }
        distance -= left;
        at = target;
        ++next_;
    }
    pos.x = at.x;
    pos.y = at.y;
    transform()->setPosition(pos);
}

void Walker::update() {
    if (repathRate_ > 0 && hasDestination_ && pendingSearch_ == 0 &&
        Time::timeAsDouble() - lastSearchTime_ >= static_cast<double>(repathRate_))
        requestSearch();

    if (canMove_ && !points_.empty() && !reachedEnd_) {
        walk(speed_ * Time::deltaTime());
        if (next_ >= points_.size() && !pathPartial_) {
            reachedEnd_ = true;
            reachedEnd.emit();
        }
    }
    // The arrival action belongs to its own search: arriving at an older path does not run it.
    if (reachedEnd_ && onArrived_ && pathSearch_ >= arrivalSearch_ && isActiveAndEnabled()) {
        // Moved to a local first, because the action may call searchPath() and set a new one.
        auto action = std::move(onArrived_);
        onArrived_ = nullptr;
        action();
    }
}

float Walker::remainingDistance() const {
    if (points_.empty()) return std::numeric_limits<float>::infinity();
    if (reachedEnd_ || next_ >= points_.size()) return 0;
    float sum = Vector2::distance(position2D(), points_[next_]);
    for (size_t i = next_ + 1; i < points_.size(); ++i) sum += Vector2::distance(points_[i - 1], points_[i]);
    return sum;
}

// Far enough in the past that the first update searches at once, given a destination and a
// positive repath rate.
void Walker::onEnable() { lastSearchTime_ = -1e30; }

void Walker::onDisable() {
    points_.clear();
    next_ = 0;
    pathPartial_ = false;
    reachedEnd_ = false;
    failureReported_ = false;
    // Search numbers start at 1, so an answer still on its way no longer matches.
    pendingSearch_ = 0;
    onArrived_ = nullptr;
}

}  // namespace engine
