#pragma once
// A walker moves its object along a path towards its destination at `speed` world units per
// second (scaled time), while it is enabled and `canMove` is true. Paths come from the scene's
// Pathfinder: `searchPath()` asks for one now, and every `repathRate` seconds the walker asks again
// on its own, so it follows a destination that moves. A `DestinationSetter` on the same object
// feeds the destination from a target transform.
//
// When the walker arrives at the end of its path, `reachedEndOfPath()` turns true and `reachedEnd`
// is emitted once; an arrival action given to `searchPath(action)` runs once at that moment.
// When the destination cannot be reached (no path, or only a partial one that stops at the
// reachable point nearest to a destination on a blocked node or off the grid), `pathFailed` is
// emitted and the arrival action is dropped: the walker still walks a partial path, but standing at
// its end is never an arrival.
// Disabling the walker drops its path, its pending search and its arrival action.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace engine {

struct Path;

class Walker : public Behaviour {
public:
    bool canMove() const { return canMove_; }
    void setCanMove(bool on) { canMove_ = on; }
    float speed() const { return speed_; }
    // Negative or non-finite speeds are logged and taken as 0.
    void setSpeed(float unitsPerSecond);
    // Seconds between the walker's own path searches; 0 or less: only on searchPath().
    float repathRate() const { return repathRate_; }
    void setRepathRate(float seconds) { repathRate_ = seconds; }

    Vector2 destination() const { return destination_; }
    void setDestination(Vector2 point);
    bool hasDestination() const { return hasDestination_; }

    // Asks for a path from the walker's position to its destination (a DestinationSetter refreshes
    // the destination first). The answer arrives on a later frame; until then the walker keeps
    // following its old path. Explicit searches drop the arrival action of the previous one. With
    // no destination nothing is searched and the action is dropped.
    void searchPath();
    void searchPath(std::function<void()> onArrived);

    bool pathPending() const { return pendingSearch_ != 0; }
    bool hasPath() const { return !points_.empty(); }
    // The current path stops short of the destination.
    bool pathPartial() const { return pathPartial_; }
    bool reachedEndOfPath() const { return reachedEnd_; }
    // Along the path, from the walker to its end; 0 once there, infinity without a path.
    float remainingDistance() const;
    // The current path (world points), empty when there is none or the last search found none.
    const std::vector<Vector2>& path() const { return points_; }

    // Emitted once each time the walker arrives at the end of a path.
    Signal<> reachedEnd;
    // Emitted when a search finds the destination cannot be reached: once for each explicit search,
    // and once for the walker's own searches until one of them succeeds again.
    Signal<> pathFailed;
    // Emitted just before each search, so that a destination source can refresh the destination.
    Signal<> searching;

    const char* typeName() const override { return "Walker"; }

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    // False when no search could be made (no destination).
    bool requestSearch();
    void onPathFound(uint64_t search, const Path& path);
    void walk(float distance);
    Vector2 position2D() const;

    bool canMove_ = true;
    float speed_ = 1;
    float repathRate_ = 0.5f;
    Vector2 destination_{};
    bool hasDestination_ = false;

    std::vector<Vector2> points_;
    size_t next_ = 0;  // index of the point being walked to
    bool pathPartial_ = false;
    bool reachedEnd_ = false;
    bool failureReported_ = false;  // pathFailed was emitted and no search has succeeded since
    uint64_t searchCounter_ = 0;
    uint64_t pendingSearch_ = 0;     // the search whose answer is awaited, 0 when none
    uint64_t pathSearch_ = 0;        // the search the current path came from
    double lastSearchTime_ = -1e30;  // scaled time of the last search asked for
    std::function<void()> onArrived_;
    uint64_t arrivalSearch_ = 0;     // the explicit search the arrival action belongs to
};

}  // namespace engine
