#include "engine/path/GridGraph.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace engine {
namespace {

constexpr float kDiagonal = 1.41421356f;

// The 8 steps, as bit k of a step mask: the straight ones first, in the order of straight runs.
constexpr int32_t kStepX[8] = {1, -1, 0, 0, 1, -1, 1, -1};
constexpr int32_t kStepY[8] = {0, 0, 1, -1, 1, 1, -1, -1};

constexpr unsigned stepBit(int32_t dx, int32_t dy) {
    for (unsigned k = 0; k < 8; ++k)
        if (kStepX[k] == dx && kStepY[k] == dy) return 1u << k;
    return 0;
}

// Jump point pruning: the steps worth taking from a node reached in direction (dx, dy), indexed by
// (dx + 1) * 3 + (dy + 1). After a diagonal step: both its straight parts and the diagonal itself.
// After a straight one: onward, the two diagonals beside it (free only when the side node is) and
// the two sides, which are the forced neighbours when the node behind them is blocked; with no
// corner cutting, a side node is never reached better some other way. The start tries every step.
constexpr unsigned pruned(int32_t dx, int32_t dy) {
    if (dx == 0 && dy == 0) return 0xFF;
    if (dx != 0 && dy != 0) return stepBit(dx, 0) | stepBit(0, dy) | stepBit(dx, dy);
    if (dx != 0) return stepBit(dx, 0) | stepBit(dx, 1) | stepBit(dx, -1) | stepBit(0, 1) | stepBit(0, -1);
    return stepBit(0, dy) | stepBit(1, dy) | stepBit(-1, dy) | stepBit(1, 0) | stepBit(-1, 0);
}

// Each step's arrival index into kPruned: a node keeps the direction it was reached in.
constexpr uint32_t kArrival[8] = {7, 1, 5, 3, 8, 2, 6, 0};

constexpr unsigned kPruned[9] = {pruned(-1, -1), pruned(-1, 0), pruned(-1, 1), pruned(0, -1), pruned(0, 0),
                                 pruned(0, 1),   pruned(1, -1), pruned(1, 0),  pruned(1, 1)};

bool finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Octile distance in node steps: the exact cost of a free 8-neighbour walk.
float octile(GridNode a, GridNode b) {
    const float dx = static_cast<float>(std::abs(a.x - b.x));
    const float dy = static_cast<float>(std::abs(a.y - b.y));
    return dx + dy + (kDiagonal - 2.f) * std::min(dx, dy);
}

// The open list as a radix heap: A* with a consistent heuristic takes its nodes in an order of
// non-decreasing f, so every key pushed is at least the last one taken. An item waits in the bucket
// of the highest bit in which its key differs from that last key; taking the smallest empties the
// lowest filled bucket into lower ones around its own smallest key. Pushing is one append, and an
// item moves down a few buckets at most, where a heap would compare its way through every level.
// Keys equal to the last one taken are taken last in, first out: the newest, deepest node first.
template <class Item>
class RadixOpenList {
public:
    using Buckets = std::array<std::vector<Item>, 65>;
    explicit RadixOpenList(Buckets& b) : b_(b) {
        for (auto& v : b_) v.clear();
    }
    bool empty() const { return b_[0].empty() && filled_ == 0; }
    void push(Item item) {
        // A key a rounding step below the last one taken counts as equal to it.
        if (item.key < last_) item.key = last_;
        place(item);
    }
    Item pop() {
        if (b_[0].empty()) refill();
        const Item top = b_[0].back();
        b_[0].pop_back();
        return top;
    }

private:
    void place(const Item& item) {
        const uint64_t diff = item.key ^ last_;
        const unsigned i = diff == 0 ? 0u : 64u - static_cast<unsigned>(std::countl_zero(diff));
        b_[i].push_back(item);
        if (i != 0) filled_ |= uint64_t{1} << (i - 1);
    }
    void refill() {
        const unsigned i = static_cast<unsigned>(std::countr_zero(filled_)) + 1;
        std::vector<Item>& from = b_[i];
        uint64_t least = from.front().key;
        for (const Item& it : from) least = std::min(least, it.key);
        last_ = least;
        filled_ &= ~(uint64_t{1} << (i - 1));
        for (const Item& it : from) place(it);
        from.clear();
    }

    Buckets& b_;
    uint64_t last_ = 0;
    uint64_t filled_ = 0;  // bit i - 1 set when bucket i (1..64) holds items
};

}  // namespace

uint64_t GridGraph::heapKey(float f, float h) {
    // Costs are sums of positive steps: never negative, never NaN.
    return (static_cast<uint64_t>(std::bit_cast<uint32_t>(f)) << 32) | std::bit_cast<uint32_t>(h);
}

GridGraph::GridGraph(int32_t width, int32_t height, float nodeSize, Vector2 center) : center_(center) {
    setDimensions(width, height, nodeSize);
}

void GridGraph::setDimensions(int32_t width, int32_t height, float nodeSize) {
    const auto side = [this](int32_t v, const char* what) {
        if (v >= 1 && v <= kMaxSide) return v;
        const int32_t c = std::clamp(v, 1, kMaxSide);
        Log::error("grid graph '" + name + "': " + what + " " + std::to_string(v) + " is out of range, using " +
                   std::to_string(c));
        return c;
    };
    width_ = side(width, "width");
    height_ = side(height, "height");
    if (std::isfinite(nodeSize) && nodeSize > 0) {
        nodeSize_ = nodeSize;
    } else {
        Log::error("grid graph '" + name + "': node size must be a positive number, using 1");
        nodeSize_ = 1;
    }
}

Rect GridGraph::bounds() const {
    const float w = static_cast<float>(width_) * nodeSize_;
    const float h = static_cast<float>(height_) * nodeSize_;
    return {center_.x - w / 2, center_.y - h / 2, w, h};
}

void GridGraph::addObstacleBox(Vector2 center, Vector2 size) {
    if (!finite(center) || !finite(size)) {
        Log::error("grid graph '" + name + "': an obstacle box with a non-finite value was ignored");
        return;
    }
    obstacles_.push_back({false, center, {std::fabs(size.x) / 2, std::fabs(size.y) / 2}});
}

void GridGraph::addObstacleCircle(Vector2 center, float radius) {
    if (!finite(center) || !std::isfinite(radius)) {
        Log::error("grid graph '" + name + "': an obstacle circle with a non-finite value was ignored");
        return;
    }
    obstacles_.push_back({true, center, {std::fabs(radius), 0}});
}

bool GridGraph::blockedByObstacles(GridNode n) const {
    const Vector2 c = nodePosition(n);
    const float h = sNode_ / 2;
    for (const Obstacle& o : obstacles_) {
        if (o.circle) {
            // Distance from the circle's centre to the nearest point of the node's square.
            const float dx = std::max(std::fabs(o.center.x - c.x) - h, 0.f);
            const float dy = std::max(std::fabs(o.center.y - c.y) - h, 0.f);
            if (dx * dx + dy * dy < o.half.x * o.half.x) return true;
        } else {
            // Overlap with some area; a box that only touches an edge leaves the node free.
            if (std::fabs(o.center.x - c.x) < o.half.x + h && std::fabs(o.center.y - c.y) < o.half.y + h)
                return true;
        }
    }
    if (layerMask_ != 0) {
        // A slightly smaller square, so that a collider only touching the node's edge leaves it free.
        const float side = sNode_ * 0.9f;
        for (const Collider2D* c : Physics2D::overlapBoxAll(c, {side, side}, 0.f, layerMask_))
            if (!c->isTrigger()) return true;
    }
    return false;
}

void GridGraph::scan() {
    sW_ = width_;
    sH_ = height_;
    sNode_ = nodeSize_;
    const Rect b = bounds();
    sOrigin_ = b.min();
    const size_t count = static_cast<size_t>(sW_ + 2) * static_cast<size_t>(sH_ + 2);
    walkable_.assign(count, 0);
    col_.resize(count);
    row_.resize(count);
    for (size_t i = 0; i < count; ++i) {
        col_[i] = static_cast<int16_t>(i % static_cast<size_t>(stride()));
        row_[i] = static_cast<int16_t>(i / static_cast<size_t>(stride()));
    }
    scanned_ = true;
    for (int32_t y = 0; y < sH_; ++y)
        for (int32_t x = 0; x < sW_; ++x)
            walkable_[static_cast<size_t>(index({x, y}))] = blockedByObstacles({x, y}) ? 0 : 1;
    labelAreas();
    precomputeRuns();
    precomputeMoves();
    precomputeLandmarks();
    rec_.assign(count, Record{});
    searchId_ = 0;
}

// With no corner cutting a diagonal step needs both side nodes free, so two nodes are connected
// exactly when a 4-neighbour walk joins them: a flood fill over the 4 neighbours labels the regions.
void GridGraph::labelAreas() {
    area_.assign(walkable_.size(), -1);
    std::vector<int32_t> stack;
    int32_t next = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(walkable_.size()); ++i) {
        if (!walkable_[static_cast<size_t>(i)] || area_[static_cast<size_t>(i)] >= 0) continue;
        area_[static_cast<size_t>(i)] = next;
        stack.push_back(i);
        while (!stack.empty()) {
            const int32_t n = stack.back();
            stack.pop_back();
            for (const int32_t m : {n + 1, n - 1, n + stride(), n - stride()}) {
                if (!at(m)) continue;  // the border is blocked: no bounds checks needed
                auto& a = area_[static_cast<size_t>(m)];
                if (a >= 0) continue;
                a = next;
                stack.push_back(m);
            }
        }
        ++next;
    }
}

bool GridGraph::isWalkable(GridNode n) const { return scanned_ && contains(n) && at(index(n)); }

bool GridGraph::containsPoint(Vector2 p) const {
    if (!scanned_) return false;
    const Rect r{sOrigin_.x, sOrigin_.y, static_cast<float>(sW_) * sNode_, static_cast<float>(sH_) * sNode_};
    return r.contains(p);
}

std::optional<GridNode> GridGraph::nodeAt(Vector2 p) const {
    if (!scanned_ || !finite(p)) return std::nullopt;
    const auto cell = [this](float v, float origin, int32_t count) {
        const float f = std::floor((v - origin) / sNode_);
        if (!(f >= 0)) return 0;  // also catches values below the grid
        if (f >= static_cast<float>(count - 1)) return count - 1;
        return static_cast<int32_t>(f);
    };
    return GridNode{cell(p.x, sOrigin_.x, sW_), cell(p.y, sOrigin_.y, sH_)};
}

Vector2 GridGraph::nodePosition(GridNode n) const {
    return {sOrigin_.x + (static_cast<float>(n.x) + 0.5f) * sNode_,
            sOrigin_.y + (static_cast<float>(n.y) + 0.5f) * sNode_};
}

std::optional<GridNode> GridGraph::nearestWalkable(Vector2 p) const { return nearestWalkableInArea(p, -1); }

// Searches rings of growing distance around the node under `p`. A node on ring r lies at least
// (r - 1) node sizes from `p`, so the search stops once that bound passes the best distance found.
std::optional<GridNode> GridGraph::nearestWalkableInArea(Vector2 p, int32_t area) const {
    const auto at = nodeAt(p);
    if (!at) return std::nullopt;
    const auto fits = [&](GridNode n) {
        return isWalkable(n) && (area < 0 || area_[static_cast<size_t>(index(n))] == area);
    };
    if (fits(*at) && containsPoint(p)) return at;
    std::optional<GridNode> best;
    float bestD = std::numeric_limits<float>::infinity();
    const auto consider = [&](GridNode n) {
        if (!fits(n)) return;
        const float d = (nodePosition(n) - p).sqrMagnitude();
        if (d < bestD) {
            bestD = d;
            best = n;
        }
    };
    const int32_t maxR = std::max(sW_, sH_);
    for (int32_t r = 0; r <= maxR; ++r) {
        if (best) {
            const float bound = static_cast<float>(r - 1) * sNode_;
            if (bound > 0 && bound * bound > bestD) break;
        }
        if (r == 0) {
            consider(*at);
            continue;
        }
        for (int32_t x = at->x - r; x <= at->x + r; ++x) {
            consider({x, at->y - r});
            consider({x, at->y + r});
        }
        for (int32_t y = at->y - r + 1; y <= at->y + r - 1; ++y) {
            consider({at->x - r, y});
            consider({at->x + r, y});
        }
    }
    return best;
}

bool GridGraph::areConnected(GridNode a, GridNode b) const {
    return isWalkable(a) && isWalkable(b) && area_[static_cast<size_t>(index(a))] == area_[static_cast<size_t>(index(b))];
}

// Jump point search with the no-corner-cutting rule. From a node the search runs straight or
// diagonally over nodes that an optimal path would simply pass through, and stops at "jump points":
// the goal, or a node with a neighbour that is reached best through it (a forced neighbour).
// Only jump points enter the open list; the path between two of them is a straight or diagonal run.
//
// Straight runs do not depend on the goal, so their jump points are found once per scan: a run
// from a node ends at the first node with a forced neighbour (a side node free there but blocked
// beside the node before it), or at a wall. The goal only matters when it lies on the run.
void GridGraph::precomputeRuns() {
    const int32_t W = stride();
    const size_t count = walkable_.size();
    const int32_t steps[4] = {1, -1, W, -W};
    const int32_t sides[4] = {W, W, 1, 1};
    run_.resize(count * 4);
    for (size_t i = 0; i < count; ++i)
        for (size_t dir = 0; dir < 4; ++dir) run_[i * 4 + dir] = ~static_cast<int32_t>(i);
    for (int dir = 0; dir < 4; ++dir) {
        const int32_t step = steps[dir], side = sides[dir];
        // Visit each node after the node it runs into: against the run's direction.
        const auto visit = [&](int32_t p) {
            if (!at(p)) return;
            const bool forced = (at(p - side) && !at(p - step - side)) || (at(p + side) && !at(p - step + side));
            const int32_t next = p + step;
            auto& v = run_[static_cast<size_t>(p) * 4 + static_cast<size_t>(dir)];
            if (forced) v = p;
            else if (at(next)) v = run_[static_cast<size_t>(next) * 4 + static_cast<size_t>(dir)];
            else v = ~p;
        };
        for (int32_t y = 0; y < sH_; ++y) {
            const int32_t yy = step == W ? sH_ - 1 - y : y;  // +y runs fill from the top down
            for (int32_t x = 0; x < sW_; ++x) {
                const int32_t xx = step == 1 ? sW_ - 1 - x : x;  // +x runs fill from the right
                visit(index({xx, yy}));
            }
        }
    }
}

// The steps allowed from each node: onto a free neighbour, diagonally only past two free sides.
void GridGraph::precomputeMoves() {
    const int32_t W = stride();
    moves_.assign(walkable_.size(), 0);
    for (int32_t y = 0; y < sH_; ++y)
        for (int32_t x = 0; x < sW_; ++x) {
            const int32_t c = index({x, y});
            if (!at(c)) continue;
            unsigned m = 0;
            for (int k = 0; k < 8; ++k) {
                const int32_t dx = kStepX[k], dy = kStepY[k];
                if (at(c + dx + dy * W) && (dx == 0 || dy == 0 || (at(c + dx) && at(c + dy * W)))) m |= 1u << k;
            }
            moves_[static_cast<size_t>(c)] = static_cast<uint8_t>(m);
        }
}

// Distances from a few landmarks, for a sharper estimate than the octile distance: for any nodes
// n and goal, |d(L, n) - d(L, goal)| <= d(n, goal) (triangle inequality), and on a grid of many
// small obstacles it sees the detours the octile distance cannot. Landmarks sit near the grid's
// corners, so that one of them lies roughly behind most starts or goals.
void GridGraph::precomputeLandmarks() {
    const size_t count = walkable_.size();
    landmarkMargin_ = 0;
    // Without a blocked node the octile distance is the true distance and no landmark can sharpen
    // it: distances of 0 give every landmark the bound 0, so the estimate is the octile distance,
    // as the landmarks' own distances would have left it, without their four searches.
    if (std::count(walkable_.begin(), walkable_.end(), uint8_t{1}) == static_cast<std::ptrdiff_t>(sW_) * sH_) {
        landmarkDist_.assign(count * kLandmarks, 0.f);
        return;
    }
    landmarkDist_.assign(count * kLandmarks, -1.f);
    double longest = 0;
    const int32_t W = stride();
    int32_t offset[8];
    for (int k = 0; k < 8; ++k) offset[k] = kStepX[k] + kStepY[k] * W;
    const Vector2 corners[kLandmarks] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    std::vector<double> dist(count);
    // Dijkstra's search with a first-in-first-out queue per step length in place of a heap. Nodes
    // are taken in order of distance, so what one queue receives (the distance taken plus its step)
    // arrives in order too, and the nearer of the two fronts is always the next node. A node can
    // enter each queue once per neighbour: eight entries per node bound both together.
    struct Entry {
        double d;
        int32_t node;
    };
    std::vector<Entry> queue[2];
    for (auto& q : queue) q.reserve(count);
    for (size_t l = 0; l < kLandmarks; ++l) {
        const Vector2 at{sOrigin_.x + corners[l].x * static_cast<float>(sW_) * sNode_,
                         sOrigin_.y + corners[l].y * static_cast<float>(sH_) * sNode_};
        const auto node = nearestWalkable(at);
        if (!node) return;  // no walkable node: no searches either
        std::fill(dist.begin(), dist.end(), std::numeric_limits<double>::infinity());
        for (auto& q : queue) q.clear();
        size_t head[2] = {0, 0};
        const int32_t src = index(*node);
        dist[static_cast<size_t>(src)] = 0;
        queue[0].push_back({0.0, src});
        while (head[0] < queue[0].size() || head[1] < queue[1].size()) {
            const bool straight = head[1] == queue[1].size() ||
                                  (head[0] < queue[0].size() && queue[0][head[0]].d <= queue[1][head[1]].d);
            const Entry top = queue[straight ? 0 : 1][head[straight ? 0 : 1]++];
            const int32_t c = top.node;
            const double d = top.d;
            if (d > dist[static_cast<size_t>(c)]) continue;  // a stale, longer entry
            for (unsigned m = moves_[static_cast<size_t>(c)]; m != 0; m &= m - 1) {
                const int k = std::countr_zero(m);
                const int32_t n = c + offset[k];
                const double nd = d + (k < 4 ? 1.0 : std::numbers::sqrt2);
                if (nd < dist[static_cast<size_t>(n)]) {
                    dist[static_cast<size_t>(n)] = nd;
                    queue[k < 4 ? 0 : 1].push_back({nd, n});
                }
            }
        }
        for (size_t i = 0; i < count; ++i)
            if (std::isfinite(dist[i])) {
                landmarkDist_[i * kLandmarks + l] = static_cast<float>(dist[i]);
                longest = std::max(longest, dist[i]);
            }
    }
    // Each stored distance is off by at most half a float step (2^-24 of the longest); the margin
    // takes off well over the two of a difference.
    landmarkMargin_ = static_cast<float>(std::max(longest, 1.0) * 0x1p-20);
}

int32_t GridGraph::jumpStraight(int32_t p, int dir, int32_t goal) const {
    const int32_t v = run_[static_cast<size_t>(p) * 4 + static_cast<size_t>(dir)];
    const int32_t last = v >= 0 ? v : ~v;
    // The goal stops the run when it lies between here and the run's end (or its jump point). A
    // row's nodes have consecutive indices; a column's share their column. A blocked node's range
    // is itself, which never holds the goal.
    const int32_t lo = std::min(p, last), hi = std::max(p, last);
    if (goal >= lo && goal <= hi && (dir < 2 || col_[static_cast<size_t>(goal)] == col_[static_cast<size_t>(p)]))
        return goal;
    return v >= 0 ? v : -1;
}

bool GridGraph::searchNodes(int32_t start, int32_t goal) const {
    if (++searchId_ >= (1u << 31)) {  // the marks would wrap around: forget every old search
        std::fill(rec_.begin(), rec_.end(), Record{});
        searchId_ = 1;
    }
    // A node seen by this search is marked 2 id while open, 2 id + 1 once closed.
    const uint32_t opened = searchId_ * 2, closed = opened + 1;
    const GridNode goalNode = nodeOf(goal);
    const int32_t W = stride();
    RadixOpenList<HeapItem> open(buckets_);
    rec_[static_cast<size_t>(start)] = {0.f, -1, opened, 4};
    // The estimate: the larger of the octile distance and each landmark's bound, less a margin for
    // the rounding of stored distances, so that it never exceeds the true distance. A search stays
    // in the goal's area: a landmark that does not reach the goal reaches none of its nodes, and its
    // bound is |-1 - -1| = 0.
    float goalDist[kLandmarks];
    for (size_t l = 0; l < kLandmarks; ++l) goalDist[l] = landmarkDist_[static_cast<size_t>(goal) * kLandmarks + l];
    const float margin = landmarkMargin_;
    const auto estimate = [&](int32_t i, GridNode m) {
        float h = octile(m, goalNode);
        const float* d = &landmarkDist_[static_cast<size_t>(i) * kLandmarks];
        for (size_t l = 0; l < kLandmarks; ++l) h = std::max(h, std::fabs(d[l] - goalDist[l]) - margin);
        return h;
    };
    const float h0 = estimate(start, nodeOf(start));
    open.push({heapKey(h0, h0), start});

    // Offers `j`, reached from `from` by a straight or diagonal run, to the open list.
    const auto relax = [&](int32_t from, GridNode fromNode, float gFrom, int32_t j, uint32_t arrival) {
        Record& rj = rec_[static_cast<size_t>(j)];
        if (rj.mark == closed) return;
        const GridNode m = nodeOf(j);
        const float cost = gFrom + octile(fromNode, m);
        if (rj.mark == opened && rj.g <= cost) return;
        rj = {cost, from, opened, arrival};
        const float h = estimate(j, m);
        open.push({heapKey(cost + h, h), j});
    };
    int32_t offset[8];
    for (int k = 0; k < 8; ++k) offset[k] = kStepX[k] + kStepY[k] * W;
    while (!open.empty()) {
        const HeapItem top = open.pop();
        const int32_t c = top.node;
        const auto cur = static_cast<size_t>(c);
        Record& rc = rec_[cur];
        if (rc.mark == closed) continue;  // a stale, costlier copy
        rc.mark = closed;
        if (c == goal) return true;
        const GridNode n = nodeOf(c);

        // The directions worth searching from here: every allowed step at the start, else those
        // the arrival direction leaves open (natural and forced neighbours). With no corner cuts
        // these are exactly the allowed steps among the arrival's pruning set.
        for (unsigned dirs = moves_[cur] & kPruned[rc.arrival]; dirs != 0; dirs &= dirs - 1) {
            const int k = std::countr_zero(dirs);
            const int32_t next = c + offset[k];
            if (k < 4) {
                const int32_t j = jumpStraight(next, k, goal);
                if (j >= 0) relax(c, n, rc.g, j, kArrival[k]);
                continue;
            }
            // A diagonal run. A node on it where a straight run finds a jump point would be a jump
            // point whose only successors are those and the diagonal onward (a diagonal step has no
            // forced neighbours when corners are never cut), so they are taken from here and the
            // node is only recorded, not queued.
            const int32_t sx = kStepX[k], sy = kStepY[k] * W;
            const int dirX = sx > 0 ? 0 : 1, dirY = sy > 0 ? 2 : 3;
            int32_t from = c;
            GridNode fromNode = n;
            float gFrom = rc.g;
            for (int32_t p = next;; p += sx + sy) {  // p is free: the step onto it is allowed
                if (p == goal) {
                    relax(from, fromNode, gFrom, p, kArrival[k]);
                    break;
                }
                const int32_t jx = jumpStraight(p + sx, dirX, goal), jy = jumpStraight(p + sy, dirY, goal);
                if (jx >= 0 || jy >= 0) {
                    Record& rp = rec_[static_cast<size_t>(p)];
                    const GridNode pn = nodeOf(p);
                    const float gp = gFrom + octile(fromNode, pn);
                    if (rp.mark == closed || (rp.mark == opened && rp.g <= gp)) break;  // reached as well already
                    rp = {gp, from, opened, kArrival[k]};
                    if (jx >= 0) relax(p, pn, gp, jx, kArrival[dirX]);
                    if (jy >= 0) relax(p, pn, gp, jy, kArrival[dirY]);
                    from = p;
                    fromNode = pn;
                    gFrom = gp;
                }
                if (!at(p + sx) || !at(p + sy) || !at(p + sx + sy)) break;  // no corner cuts
            }
        }
    }
    return false;
}

std::vector<Vector2> GridGraph::findPath(Vector2 from, Vector2 to, bool* partial) const {
    if (partial) *partial = false;
    if (!scanned_ || !finite(from) || !finite(to)) return {};
    const auto startAt = nodeAt(from);
    const bool startExact = startAt && isWalkable(*startAt) && containsPoint(from);
    const auto start = startExact ? startAt : nearestWalkable(from);
    if (!start) return {};
    const int32_t area = area_[static_cast<size_t>(index(*start))];

    auto goal = nodeAt(to);
    const bool goalExact = goal && isWalkable(*goal) && containsPoint(to);
    if (goalExact) {
        if (!areConnected(*start, *goal)) return {};
    } else {
        goal = nearestWalkableInArea(to, area);
        if (!goal) return {};
    }

    const int32_t s = index(*start);
    const int32_t t = index(*goal);
    if (!searchNodes(s, t)) return {};  // cannot happen for nodes of one area, kept as a guard

    // Jump points, goal first, then every node between them (runs are straight or diagonal).
    std::vector<int32_t> nodes;
    nodes.push_back(t);
    for (int32_t i = t; rec_[static_cast<size_t>(i)].parent != -1;) {
        const int32_t p = rec_[static_cast<size_t>(i)].parent;
        const GridNode a = nodeOf(i), b = nodeOf(p);
        const int32_t dx = (b.x > a.x) - (b.x < a.x), dy = (b.y > a.y) - (b.y < a.y);
        for (GridNode c{a.x + dx, a.y + dy};; c = {c.x + dx, c.y + dy}) {
            nodes.push_back(index(c));
            if (c == b) break;
        }
        i = p;
    }
    std::reverse(nodes.begin(), nodes.end());

    // Node centres where the walk turns. The first and last steps are always kept whole, so that the
    // legs from the exact start and to the exact goal stay between neighbouring nodes.
    std::vector<Vector2> out;
    out.push_back(from);
    const size_t n = nodes.size();
    const auto step = [&](size_t i) {
        const GridNode a = nodeOf(nodes[i]);
        const GridNode b = nodeOf(nodes[i + 1]);
        return GridNode{b.x - a.x, b.y - a.y};
    };
    for (size_t i = 0; i < n; ++i) {
        const bool first = i == 0;
        const bool last = i + 1 == n;
        if (first && startExact) continue;
        if (last) break;
        const bool keep = first || i == 1 || i + 2 == n || !(step(i - 1) == step(i));
        if (keep) out.push_back(nodePosition(nodeOf(nodes[i])));
    }
    out.push_back(goalExact ? to : nodePosition(*goal));
    if (partial) *partial = !goalExact;
    return out;
}

}  // namespace engine
