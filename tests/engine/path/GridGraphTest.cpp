#include <gtest/gtest.h>

#include <cmath>
#include <queue>
#include <random>
#include <string>

#include "engine/core/Core.h"
#include "engine/path/GridGraph.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "support/Headless.h"

using engine::GridGraph;
using engine::GridNode;
using engine::Vector2;

namespace {

// True when every point along the path lies on a walkable node of the graph.
bool staysOnWalkable(const GridGraph& g, const std::vector<Vector2>& pts) {
    for (size_t i = 1; i < pts.size(); ++i) {
        const int samples = 64;
        for (int k = 0; k <= samples; ++k) {
            const Vector2 p = Vector2::lerp(pts[i - 1], pts[i], static_cast<float>(k) / samples);
            const auto n = g.nodeAt(p);
            if (!n || !g.isWalkable(*n)) return false;
        }
    }
    return true;
}

float length(const std::vector<Vector2>& pts) {
    float s = 0;
    for (size_t i = 1; i < pts.size(); ++i) s += Vector2::distance(pts[i - 1], pts[i]);
    return s;
}

// 10 x 10 nodes of size 1 centred on the origin: node (x, y) covers [x - 5, x - 4] x [y - 5, y - 4].
GridGraph grid10() { return GridGraph(10, 10, 1.f); }

}  // namespace

TEST(GridGraph, PathGoesAroundAWallThroughItsGap) {
    GridGraph g = grid10();
    g.addObstacleBox({0.f, -1.f}, {1.f, 8.f});  // columns 4 and 5 blocked from y = -5 up to y = 3
    g.scan();
    const Vector2 from{-3.2f, -3.7f}, to{3.4f, -3.1f};
    const auto path = g.findPath(from, to);
    ASSERT_GE(path.size(), 3u);
    EXPECT_EQ(path.front(), from);
    EXPECT_EQ(path.back(), to);
    EXPECT_TRUE(staysOnWalkable(g, path));
    // It has to climb over the wall's top (y = 3) and come back down.
    float top = -10;
    for (const Vector2& p : path) top = std::max(top, p.y);
    EXPECT_GT(top, 3.f);
    EXPECT_GT(length(path), 12.f);
}

TEST(GridGraph, DiagonalStepsNeverCutACorner) {
    GridGraph g = grid10();
    g.addObstacleBox({-3.5f, -4.5f}, {1.f, 1.f});  // node (1, 0) only
    g.scan();
    ASSERT_FALSE(g.isWalkable({1, 0}));
    // From node (0, 0) to node (1, 1): the diagonal would cut the blocked corner, so two steps.
    const auto path = g.findPath(g.nodePosition({0, 0}), g.nodePosition({1, 1}));
    ASSERT_FALSE(path.empty());
    EXPECT_NEAR(length(path), 2.f, 1e-4f);
    EXPECT_TRUE(staysOnWalkable(g, path));

    // With both side nodes free the diagonal is taken.
    GridGraph open = grid10();
    open.scan();
    EXPECT_NEAR(length(open.findPath(open.nodePosition({0, 0}), open.nodePosition({1, 1}))), std::sqrt(2.f), 1e-4f);
}

TEST(GridGraph, UnreachableGoalGivesAnEmptyPath) {
    GridGraph ring = grid10();
    // A closed square wall around node (7, 7); the node inside is free but cannot be reached.
    ring.addObstacleBox({2.5f, 1.5f}, {3.f, 1.f});
    ring.addObstacleBox({2.5f, 3.5f}, {3.f, 1.f});
    ring.addObstacleBox({1.5f, 2.5f}, {1.f, 1.f});
    ring.addObstacleBox({3.5f, 2.5f}, {1.f, 1.f});
    ring.scan();
    ASSERT_TRUE(ring.isWalkable({7, 7}));
    EXPECT_TRUE(ring.findPath({-4.f, -4.f}, ring.nodePosition({7, 7})).empty());
    EXPECT_FALSE(ring.areConnected({0, 0}, {7, 7}));

    GridGraph solid = grid10();
    solid.addObstacleBox({0, 0}, {20.f, 20.f});
    solid.scan();
    EXPECT_TRUE(solid.findPath({-4, -4}, {4, 4}).empty());
    EXPECT_FALSE(solid.nearestWalkable({0, 0}).has_value());

    GridGraph unscanned = grid10();
    EXPECT_TRUE(unscanned.findPath({-4, -4}, {4, 4}).empty());
    GridGraph open = grid10();
    open.scan();
    EXPECT_TRUE(open.findPath({NAN, 0}, {1, 1}).empty());
}

TEST(GridGraph, GoalOnABlockedNodeEndsAtTheNearestReachableNode) {
    GridGraph g = grid10();
    g.addObstacleBox({2.f, 2.f}, {2.f, 2.f});  // nodes (6..7, 6..7)
    g.scan();
    bool partial = false;
    const auto path = g.findPath({-4.5f, -4.5f}, {2.2f, 2.4f}, &partial);  // inside node (7, 7)
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(partial);
    const auto end = g.nodeAt(path.back());
    ASSERT_TRUE(end);
    EXPECT_TRUE(g.isWalkable(*end));
    EXPECT_EQ(path.back(), g.nodePosition(*end));
    EXPECT_LT(Vector2::distance(path.back(), {2.2f, 2.4f}), 1.5f);
    EXPECT_TRUE(staysOnWalkable(g, path));

    // The nearest free node behind a thin wall is skipped when it cannot be reached.
    GridGraph split = grid10();
    split.addObstacleBox({0.5f, 0.f}, {1.f, 10.f});  // column 5, bottom to top
    split.addObstacleBox({-1.f, 0.f}, {2.f, 10.f});  // columns 3 and 4
    split.scan();
    // The goal sits on column 5: column 6 (beyond the wall) is nearer than column 2 (this side).
    const auto p = split.findPath({-4.5f, 0.f}, {0.4f, 0.2f});
    ASSERT_FALSE(p.empty());
    EXPECT_LT(p.back().x, -2.f);  // stays on the start's side
}

TEST(GridGraph, OnlyPathsThatReachTheGoalAreWhole) {
    GridGraph g = grid10();
    g.addObstacleBox({2.f, 2.f}, {2.f, 2.f});  // nodes (6..7, 6..7)
    g.scan();
    struct Case {
        const char* what;
        Vector2 to;
        bool partial;
    };
    const Case cases[] = {
        {"free goal", {3.3f, -2.6f}, false},
        {"goal on a blocked node", {1.5f, 1.5f}, true},
        {"goal beside the grid", {12.f, -1.f}, true},
        {"goal just past the grid's corner", {5.2f, 5.1f}, true},
    };
    for (const Case& c : cases) {
        bool partial = !c.partial;
        const auto path = g.findPath({-4.5f, -4.5f}, c.to, &partial);
        ASSERT_FALSE(path.empty()) << c.what;
        EXPECT_EQ(partial, c.partial) << c.what;
        EXPECT_EQ(path.back() == c.to, !c.partial) << c.what;
    }
    // No path at all is not a partial one.
    GridGraph solid = grid10();
    solid.addObstacleBox({0, 0}, {20.f, 20.f});
    solid.scan();
    bool partial = true;
    EXPECT_TRUE(solid.findPath({-4, -4}, {4, 4}, &partial).empty());
    EXPECT_FALSE(partial);
}

TEST(GridGraph, NearestWalkableNode) {
    GridGraph g = grid10();
    g.addObstacleBox({0.f, 0.f}, {4.f, 4.f});  // nodes (3..6, 3..6)
    g.scan();
    struct Case {
        Vector2 p;
        GridNode expected;
    };
    const Case cases[] = {
        {{-4.5f, -4.5f}, {0, 0}},   // already free
        {{-1.6f, 0.4f}, {2, 5}},    // just inside the block's left side
        {{0.4f, 1.7f}, {5, 7}},     // near its top
        {{-20.f, -20.f}, {0, 0}},   // far outside the grid
        {{30.f, 0.2f}, {9, 5}},
    };
    for (const Case& c : cases) {
        const auto n = g.nearestWalkable(c.p);
        ASSERT_TRUE(n) << c.p.x << "," << c.p.y;
        EXPECT_EQ(*n, c.expected) << c.p.x << "," << c.p.y;
    }
}

TEST(GridGraph, SizeAndObstaclesTakeEffectAtTheNextScan) {
    vessim::test::Headless h;  // for the log
    GridGraph g(4, 4, 1.f);
    g.scan();
    g.setDimensions(8, 8, 1.f);
    g.addObstacleCircle({0.f, 0.f}, 0.5f);
    EXPECT_TRUE(g.isWalkable({1, 1}));
    EXPECT_FALSE(g.contains({5, 5}));
    g.scan();
    EXPECT_TRUE(g.contains({5, 5}));
    // The circle touches the four nodes around the origin and no others.
    for (GridNode n : {GridNode{3, 3}, GridNode{4, 3}, GridNode{3, 4}, GridNode{4, 4}}) EXPECT_FALSE(g.isWalkable(n));
    EXPECT_TRUE(g.isWalkable({2, 3}));
    EXPECT_TRUE(g.isWalkable({5, 5}));

    g.setDimensions(0, 5000, std::nanf(""));
    EXPECT_EQ(g.width(), 1);
    EXPECT_EQ(g.height(), GridGraph::kMaxSide);
    EXPECT_EQ(g.nodeSize(), 1.f);
    EXPECT_TRUE(h.logged("out of range"));
}

namespace {

// Plain Dijkstra over the 8 neighbours with the corner rule: the cost every search must match.
float referenceCost(const GridGraph& g, GridNode from, GridNode to) {
    const int w = g.width(), h = g.height();
    std::vector<float> dist(static_cast<size_t>(w * h), INFINITY);
    using Item = std::pair<float, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    dist[static_cast<size_t>(from.y * w + from.x)] = 0;
    open.push({0.f, from.y * w + from.x});
    while (!open.empty()) {
        const auto [d, i] = open.top();
        open.pop();
        if (d > dist[static_cast<size_t>(i)]) continue;
        const GridNode n{i % w, i / w};
        if (n == to) return d;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dy == 0) continue;
                const GridNode m{n.x + dx, n.y + dy};
                if (!g.isWalkable(m)) continue;
                if (dx != 0 && dy != 0 && (!g.isWalkable({n.x + dx, n.y}) || !g.isWalkable({n.x, n.y + dy})))
                    continue;
                const float nd = d + (dx != 0 && dy != 0 ? std::sqrt(2.f) : 1.f);
                auto& slot = dist[static_cast<size_t>(m.y * w + m.x)];
                if (nd < slot) {
                    slot = nd;
                    open.push({nd, m.y * w + m.x});
                }
            }
    }
    return INFINITY;
}

}  // namespace

TEST(GridGraph, PathsAreShortestOnRandomGrids) {
    std::mt19937 rng(5);
    for (const float density : {0.1f, 0.3f, 0.45f}) {
        GridGraph g(30, 24, 1.f);
        std::uniform_real_distribution<float> u(0.f, 1.f);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 30; ++x)
                if (u(rng) < density) g.addObstacleBox({x - 14.5f, y - 11.5f}, {1.f, 1.f});
        g.scan();
        std::uniform_int_distribution<int> px(0, 29), py(0, 23);
        int checked = 0;
        while (checked < 150) {
            const GridNode a{px(rng), py(rng)}, b{px(rng), py(rng)};
            if (!g.isWalkable(a) || !g.isWalkable(b)) continue;
            ++checked;
            const auto path = g.findPath(g.nodePosition(a), g.nodePosition(b));
            const float best = referenceCost(g, a, b);
            if (std::isinf(best)) {
                EXPECT_TRUE(path.empty()) << density << ": " << a.x << "," << a.y << " -> " << b.x << "," << b.y;
                continue;
            }
            ASSERT_FALSE(path.empty()) << density << ": " << a.x << "," << a.y << " -> " << b.x << "," << b.y;
            EXPECT_NEAR(length(path), best, 1e-3f) << density << ": " << a.x << "," << a.y << " -> " << b.x << "," << b.y;
            EXPECT_TRUE(staysOnWalkable(g, path));
        }
    }
}

// The search's distance estimate is built at scan time from the grid as it then stands; one graph
// rescanned through layouts whose detours differ must still find only shortest paths, also where
// the nodes the estimate is measured from sit walled off in the corners, and from inside those.
TEST(GridGraph, PathsStayShortestAcrossRescansOfOneGraph) {
    struct Wall {
        int x, y, w, h;  // in nodes
    };
    const std::vector<Wall> longWall = {{15, 0, 1, 23}};
    const std::vector<Wall> cornerPockets = {{0, 3, 4, 1},  {3, 0, 1, 3},  {26, 3, 4, 1}, {26, 0, 1, 3},
                                             {0, 20, 4, 1}, {3, 21, 1, 3}, {26, 20, 4, 1}, {26, 21, 1, 3}};
    const std::vector<Wall> serpentine = {{0, 4, 27, 1}, {3, 9, 27, 1}, {0, 14, 27, 1}, {3, 19, 27, 1}};
    std::mt19937 rng(11);
    const auto noise = [&rng] {
        std::vector<Wall> cells;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 30; ++x)
                if (rng() % 10 < 3) cells.push_back({x, y, 1, 1});
        return cells;
    };
    const struct {
        const char* name;
        std::vector<Wall> walls;
    } layouts[] = {{"a long wall", longWall},     {"noise", noise()},      {"other noise", noise()},
                   {"corner pockets", cornerPockets}, {"serpentine", serpentine}, {"open", {}},
                   {"a long wall again", longWall}};
    GridGraph g(30, 24, 1.f);
    std::uniform_int_distribution<int> px(0, 29), py(0, 23);
    for (const auto& layout : layouts) {
        g.clearObstacles();
        for (const Wall& w : layout.walls)
            g.addObstacleBox({w.x + w.w / 2.f - 15.f, w.y + w.h / 2.f - 12.f},
                             {static_cast<float>(w.w), static_cast<float>(w.h)});
        g.scan();
        for (int checked = 0; checked < 200;) {
            const GridNode a{px(rng), py(rng)}, b{px(rng), py(rng)};
            if (!g.isWalkable(a) || !g.isWalkable(b)) continue;
            ++checked;
            const auto path = g.findPath(g.nodePosition(a), g.nodePosition(b));
            const float best = referenceCost(g, a, b);
            const auto where = [&] {
                return std::string(layout.name) + ": " + std::to_string(a.x) + "," + std::to_string(a.y) + " -> " +
                       std::to_string(b.x) + "," + std::to_string(b.y);
            };
            if (std::isinf(best)) {
                EXPECT_TRUE(path.empty()) << where();
                continue;
            }
            ASSERT_FALSE(path.empty()) << where();
            EXPECT_NEAR(length(path), best, 1e-3f) << where();
            EXPECT_TRUE(staysOnWalkable(g, path)) << where();
        }
    }
}

TEST(GridGraph, SolidCollidersOfTheChosenLayersBlockNodes) {
    vessim::test::Headless h;
    const auto box = [](const char* name, Vector2 at, Vector2 size, int layer, bool trigger) {
        auto* go = engine::GameObject::create(name);
        go->setLayer(layer);
        go->transform()->setPosition({at.x, at.y, 0.f});
        auto* c = go->addComponent<engine::BoxCollider2D>();
        c->setSize(size);
        c->setIsTrigger(trigger);
    };
    box("wall", {-2.5f, 0.5f}, {1.f, 1.f}, 8, false);   // node (2, 5)
    box("zone", {0.5f, 0.5f}, {3.f, 3.f}, 8, true);     // a trigger: never an obstacle
    box("other", {2.5f, 0.5f}, {1.f, 1.f}, 3, false);   // a layer outside the mask
    GridGraph g = grid10();
    g.setObstacleLayerMask(1 << 8);
    g.scan();
    EXPECT_FALSE(g.isWalkable({2, 5}));
    for (GridNode n : {GridNode{1, 5}, GridNode{3, 5}, GridNode{2, 4}, GridNode{5, 5}, GridNode{7, 5}})
        EXPECT_TRUE(g.isWalkable(n)) << n.x << "," << n.y;

    g.setObstacleLayerMask(0);
    g.scan();
    EXPECT_TRUE(g.isWalkable({2, 5}));
}
