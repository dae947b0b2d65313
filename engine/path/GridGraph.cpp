#include "engine/path/GridGraph.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace engine {
namespace {

constexpr float kDiagonal = 1.41421356f;

bool finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Octile distance in node steps: the exact cost of a free 8-neighbour walk.
float octile(GridNode a, GridNode b) {
    const float dx = static_cast<float>(std::abs(a.x - b.x));
    const float dy = static_cast<float>(std::abs(a.y - b.y));
    return dx + dy + (kDiagonal - 2.f) * std::min(dx, dy);
}

// Heap order: smallest f first, then the one nearer the goal, so searches run straight.
struct HeapLess {
    template <class T>
    bool operator()(const T& a, const T& b) const {
        return a.key > b.key;
    }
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
    g_.assign(count, 0.f);
    parent_.assign(count, -1);
    openMark_.assign(count, 0);
    closedMark_.assign(count, 0);
    searchId_ = 0;
    heap_.clear();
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
    for (int dir = 0; dir < 4; ++dir) {
        runJump_[dir].assign(count, -1);
        runEnd_[dir].assign(count, -1);
        const int32_t step = steps[dir], side = sides[dir];
        // Visit each node after the node it runs into: against the run's direction.
        const auto visit = [&](int32_t p) {
            if (!at(p)) return;
            const bool forced = (at(p - side) && !at(p - step - side)) || (at(p + side) && !at(p - step + side));
            const int32_t next = p + step;
            const auto ps = static_cast<size_t>(p), ns = static_cast<size_t>(next);
            runJump_[dir][ps] = forced ? p : (at(next) ? runJump_[dir][ns] : -1);
            runEnd_[dir][ps] = at(next) ? runEnd_[dir][ns] : p;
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

int32_t GridGraph::jumpStraight(int32_t p, int dir, int32_t goal) const {
    if (!at(p)) return -1;
    const auto ps = static_cast<size_t>(p);
    const int32_t j = runJump_[dir][ps];
    const int32_t last = j >= 0 ? j : runEnd_[dir][ps];
    // The goal stops the run when it lies between here and the run's end (or its jump point).
    const auto gs = static_cast<size_t>(goal);
    const bool sameLine = dir < 2 ? row_[gs] == row_[ps] : col_[gs] == col_[ps];
    if (sameLine && ((dir % 2 == 0) ? (goal >= p && goal <= last) : (goal <= p && goal >= last))) return goal;
    return j;
}

int32_t GridGraph::jump(int32_t p, int32_t dx, int32_t dy, int32_t goal) const {
    const int32_t sx = dx, sy = dy * stride();
    const int dirX = dx > 0 ? 0 : 1, dirY = dy > 0 ? 2 : 3;
    if (dy == 0) return jumpStraight(p, dirX, goal);
    if (dx == 0) return jumpStraight(p, dirY, goal);
    while (true) {
        if (!at(p)) return -1;
        if (p == goal) return p;
        if (jumpStraight(p + sx, dirX, goal) >= 0 || jumpStraight(p + sy, dirY, goal) >= 0) return p;
        if (!at(p + sx) || !at(p + sy)) return -1;  // the next diagonal step would cut a corner
        p += sx + sy;
    }
}

bool GridGraph::searchNodes(int32_t start, int32_t goal) const {
    if (++searchId_ == 0) {  // the marks wrapped around: forget every old search
        std::fill(openMark_.begin(), openMark_.end(), 0);
        std::fill(closedMark_.begin(), closedMark_.end(), 0);
        searchId_ = 1;
    }
    const uint32_t id = searchId_;
    const GridNode goalNode = nodeOf(goal);
    const int32_t W = stride();
    heap_.clear();
    g_[static_cast<size_t>(start)] = 0;
    parent_[static_cast<size_t>(start)] = -1;
    openMark_[static_cast<size_t>(start)] = id;
    const float h0 = octile(nodeOf(start), goalNode);
    heap_.push_back({heapKey(h0, h0), start});

    struct Dir {
        int32_t dx, dy;
    };
    Dir dirs[8];
    while (!heap_.empty()) {
        std::pop_heap(heap_.begin(), heap_.end(), HeapLess{});
        const HeapItem top = heap_.back();
        heap_.pop_back();
        const int32_t c = top.node;
        const auto cur = static_cast<size_t>(c);
        if (closedMark_[cur] == id) continue;  // a stale, costlier copy
        closedMark_[cur] = id;
        if (c == goal) return true;
        const GridNode n = nodeOf(c);
        const auto free = [&](int32_t dx, int32_t dy) { return at(c + dx + dy * W); };

        // The directions worth searching from here: every free one at the start, else those the
        // arrival direction leaves open (natural and forced neighbours).
        int count = 0;
        const auto add = [&](int32_t dx, int32_t dy) { dirs[count++] = {dx, dy}; };
        const int32_t p = parent_[cur];
        if (p < 0) {
            for (int32_t dy = -1; dy <= 1; ++dy)
                for (int32_t dx = -1; dx <= 1; ++dx)
                    if ((dx != 0 || dy != 0) && free(dx, dy) && (dx == 0 || dy == 0 || (free(dx, 0) && free(0, dy))))
                        add(dx, dy);
        } else {
            const GridNode pn = nodeOf(p);
            const int32_t dx = (n.x > pn.x) - (n.x < pn.x);
            const int32_t dy = (n.y > pn.y) - (n.y < pn.y);
            if (dx != 0 && dy != 0) {
                const bool fx = free(dx, 0), fy = free(0, dy);
                if (fx) add(dx, 0);
                if (fy) add(0, dy);
                if (fx && fy && free(dx, dy)) add(dx, dy);
            } else if (dx != 0) {
                const bool next = free(dx, 0), up = free(0, 1), down = free(0, -1);
                if (next) {
                    add(dx, 0);
                    if (up && free(dx, 1)) add(dx, 1);
                    if (down && free(dx, -1)) add(dx, -1);
                }
                if (up) add(0, 1);
                if (down) add(0, -1);
            } else {
                const bool next = free(0, dy), right = free(1, 0), left = free(-1, 0);
                if (next) {
                    add(0, dy);
                    if (right && free(1, dy)) add(1, dy);
                    if (left && free(-1, dy)) add(-1, dy);
                }
                if (right) add(1, 0);
                if (left) add(-1, 0);
            }
        }

        for (int k = 0; k < count; ++k) {
            const int32_t j = jump(c + dirs[k].dx + dirs[k].dy * W, dirs[k].dx, dirs[k].dy, goal);
            if (j < 0) continue;
            const auto ji = static_cast<size_t>(j);
            if (closedMark_[ji] == id) continue;
            const GridNode m = nodeOf(j);
            const float cost = g_[cur] + octile(n, m);
            if (openMark_[ji] == id && g_[ji] <= cost) continue;
            openMark_[ji] = id;
            g_[ji] = cost;
            parent_[ji] = c;
            const float h = octile(m, goalNode);
            heap_.push_back({heapKey(cost + h, h), j});
            std::push_heap(heap_.begin(), heap_.end(), HeapLess{});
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
    for (int32_t i = t; parent_[static_cast<size_t>(i)] != -1;) {
        const int32_t p = parent_[static_cast<size_t>(i)];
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
