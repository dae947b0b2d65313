#pragma once
// The scene's path-finding service: a component holding the scene's grid graphs, and the queue of
// path requests. A request is answered through its callback at the start of a later frame, never
// inside the call that made it; the answer is an empty path when the goal cannot be reached, and a
// partial one, ending at the reachable point nearest to the goal, when the goal lies on a blocked
// node or off the grid.
//
//   auto* pf = GameObject::create("Pathfinder")->addComponent<Pathfinder>();
//   GridGraph& g = pf->addGraph(GridGraph(40, 60, 1.f));
//   g.addObstacleBox({3, 4}, {2, 1});
//   pf->scan();
//   pf->requestPath(from, to, [](const Path& p) { ... });
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/path/GridGraph.h"

namespace engine {

struct Path {
    // World points from the start to the end; empty when there is no path.
    std::vector<Vector2> points;
    // The path ends at the reachable point nearest to a goal that cannot be stood on (a blocked
    // node, or off the grid), short of the goal itself.
    bool partial = false;
    bool empty() const { return points.empty(); }
    float length() const;
};

using PathCallback = std::function<void(const Path&)>;
using PathRequestId = uint64_t;

struct NearestNode {
    int32_t graphIndex = 0;
    GridNode node;
    Vector2 position;
};

class Pathfinder : public Behaviour {
public:
    // The service of the running scene: the last one woken that still exists.
    static Pathfinder* active();

    // The reference stays valid until the next addGraph.
    GridGraph& addGraph(GridGraph graph = {});
    std::vector<GridGraph>& graphs() { return graphs_; }
    const std::vector<GridGraph>& graphs() const { return graphs_; }
    // Scans every graph.
    void scan();

    // The walkable node nearest to `p` over all graphs; none when no graph has one.
    std::optional<NearestNode> getNearest(Vector2 p) const;
    // The graph a path from `p` is searched on: the first scanned graph whose area holds `p`, else
    // the one with the walkable node nearest to `p`; -1 when there is none.
    int32_t graphFor(Vector2 p) const;

    // Queues a search; `done` runs on a later frame. Should the service be destroyed first, the
    // answer is an empty path.
    PathRequestId requestPath(Vector2 from, Vector2 to, PathCallback done);
    // The same on any service; none (no service in the scene) is answered with an empty path too.
    static PathRequestId request(Pathfinder* service, Vector2 from, Vector2 to, PathCallback done);
    // Drops a queued request; false when it was already answered.
    static bool cancel(PathRequestId id);
    static size_t pendingRequests();
    // Answers every request queued before this frame (the engine runs it at each frame's start).
    static void processRequests();
    // Searches now; for tools and benchmarks, game code uses requestPath.
    Path findPathNow(Vector2 from, Vector2 to) const;

    const char* typeName() const override { return "Pathfinder"; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    std::vector<GridGraph> graphs_;
};

}  // namespace engine
