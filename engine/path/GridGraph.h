#pragma once
// A grid of square nodes laid over the world, the ground that walkers search their paths on.
// Walkability comes from authored obstacle shapes (boxes and circles) and, when a layer mask is
// set, from the solid colliders of those layers: `scan()` marks every node whose square an obstacle
// overlaps as blocked. Changing the size or the obstacles leaves the graph as it was until the next
// scan.
//
// Paths move to the 8 neighbours of a node, diagonally only when both side neighbours are free, so
// a walker never cuts the corner of a blocked node.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct GridNode {
    int32_t x = 0, y = 0;
    constexpr bool operator==(const GridNode&) const = default;
};

class GridGraph {
public:
    // Largest number of nodes along one side; bigger sizes are clamped (and logged).
    static constexpr int32_t kMaxSide = 1024;

    std::string name = "Grid Graph";

    GridGraph() = default;
    GridGraph(int32_t width, int32_t height, float nodeSize, Vector2 center = {});

    // Size in nodes and the side of one node in world units. Bad values are logged and clamped:
    // sides to [1, kMaxSide], a node size that is not a positive number to 1.
    void setDimensions(int32_t width, int32_t height, float nodeSize);
    void setCenter(Vector2 center) { center_ = center; }
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    float nodeSize() const { return nodeSize_; }
    Vector2 center() const { return center_; }
    // The world rectangle the nodes cover.
    Rect bounds() const;

    // Authored obstacles; they take effect at the next scan.
    void addObstacleBox(Vector2 center, Vector2 size);
    void addObstacleCircle(Vector2 center, float radius);
    void clearObstacles() { obstacles_.clear(); }
    size_t obstacleCount() const { return obstacles_.size(); }
    // Layers (bit n for layer n) whose solid colliders block the nodes they overlap when scanning,
    // where they stand at that moment; triggers never block. 0 (the default): colliders are ignored.
    void setObstacleLayerMask(int32_t mask) { layerMask_ = mask; }
    int32_t obstacleLayerMask() const { return layerMask_; }

    // Rebuilds the nodes from the current size and obstacles, and the tables the searches read:
    // among them the distances from four landmark nodes to every node (four searches over the
    // whole grid, about 0.15 s at the largest size; none on a grid without a blocked node).
    void scan();
    bool isScanned() const { return scanned_; }

    bool contains(GridNode n) const { return n.x >= 0 && n.y >= 0 && n.x < sW_ && n.y < sH_; }
    // False for a node outside the scanned grid.
    bool isWalkable(GridNode n) const;
    // The node whose square holds `p`, clamped onto the grid; none before the first scan.
    std::optional<GridNode> nodeAt(Vector2 p) const;
    bool containsPoint(Vector2 p) const;
    Vector2 nodePosition(GridNode n) const;
    // The walkable node whose centre is nearest to `p`; none when no node is walkable.
    std::optional<GridNode> nearestWalkable(Vector2 p) const;
    // Two walkable nodes are connected when some path joins them.
    bool areConnected(GridNode a, GridNode b) const;

    // A* from `from` to `to`, both world points. The path starts at `from` and ends at `to`, or at
    // the reachable node nearest to `to` when `to` lies on a blocked node or off the grid: such a
    // path stops short of its goal and sets `*partial`. A start on a blocked node begins at the
    // walkable node nearest to it. Empty (and not partial) when the goal cannot be reached.
    std::vector<Vector2> findPath(Vector2 from, Vector2 to, bool* partial = nullptr) const;

private:
    struct Obstacle {
        bool circle = false;
        Vector2 center;
        Vector2 half;  // box half size; circle radius in x
    };
    // Node arrays carry a border of blocked cells around the grid, so that the search looks at
    // neighbours without bounds checks; indices below are into these padded arrays.
    int32_t stride() const { return sW_ + 2; }
    int32_t index(GridNode n) const { return (n.y + 1) * stride() + (n.x + 1); }
    // From the tables filled at scan time: searches look nodes up far too often to divide.
    GridNode nodeOf(int32_t i) const {
        const auto s = static_cast<size_t>(i);
        return {static_cast<int32_t>(col_[s]) - 1, static_cast<int32_t>(row_[s]) - 1};
    }
    bool blockedByObstacles(GridNode n) const;
    void labelAreas();
    std::optional<GridNode> nearestWalkableInArea(Vector2 p, int32_t area) const;
    bool at(int32_t i) const { return walkable_[static_cast<size_t>(i)] != 0; }
    // Jump point search: A* over the nodes where a path may turn. Leaves in each reached node's
    // record the jump point it was reached from.
    bool searchNodes(int32_t start, int32_t goal) const;
    // Straight runs: 0 = +x, 1 = -x, 2 = +y, 3 = -y.
    int32_t jumpStraight(int32_t from, int dir, int32_t goal) const;
    // f then h in one key: the bits of non-negative floats order as the floats do.
    static uint64_t heapKey(float f, float h);
    void precomputeRuns();
    void precomputeMoves();
    void precomputeLandmarks();
    static constexpr size_t kLandmarks = 4;

    // Authored settings.
    int32_t width_ = 1, height_ = 1;
    float nodeSize_ = 1;
    Vector2 center_{};
    std::vector<Obstacle> obstacles_;
    int32_t layerMask_ = 0;

    // The scanned grid (its own size, so a resize waits for the next scan).
    bool scanned_ = false;
    int32_t sW_ = 0, sH_ = 0;
    float sNode_ = 1;
    Vector2 sOrigin_{};  // world corner of node (0, 0)
    std::vector<uint8_t> walkable_;
    std::vector<int16_t> col_, row_;  // padded column and row of each index
    std::vector<int32_t> area_;  // connected region of each walkable node, -1 when blocked
    // For each node and straight direction (at node * 4 + direction), found at scan time: the first
    // jump point of the run starting at the node, or, when the run meets a wall first, ~ its last
    // free node (~ the node itself for a blocked one). All four directions of a node share a line.
    std::vector<int32_t> run_;
    // The steps allowed from each node, bit k for step k (see kStepX/kStepY); corner cuts left out.
    std::vector<uint8_t> moves_;
    // Shortest distances from each landmark at node * kLandmarks + landmark; -1 where unreachable.
    std::vector<float> landmarkDist_;
    float landmarkMargin_ = 0;  // taken off each landmark's bound, for the rounding of the distances

    // A* scratch, reused between searches; the marks tell which entries belong to this search.
    // One record per node, so that a search touches one cache line for a node, not four.
    struct Record {
        float g = 0;
        int32_t parent = -1;
        uint32_t mark = 0;  // which search last saw the node, and whether it closed it
        uint32_t arrival = 4;  // the direction it was reached in, as an index of the pruning table
    };
    mutable std::vector<Record> rec_;
    mutable uint32_t searchId_ = 0;
    struct HeapItem {
        uint64_t key;  // heapKey(f, h); for the landmarks' searches, the distance's bits
        int32_t node;
    };
    mutable std::array<std::vector<HeapItem>, 65> buckets_;  // the open list's (a radix heap)
};

}  // namespace engine
