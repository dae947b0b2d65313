// Our grid search against libtcod's A* on the same grids under the same movement rules (8
// neighbours, diagonal steps of the square root of 2 that never cut the corner of a blocked node):
// both find a path or neither does, and the lengths are equal. Routes of equal length may differ.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/path/GridGraph.h"

#ifdef VESSIM_HAVE_LIBTCOD
#include <libtcod/path.h>
#endif

using engine::GridGraph;
using engine::GridNode;
using engine::Vector2;

namespace {

constexpr int kSide = 40;
constexpr float kDiagonal = 1.41421356f;

// Node (x, y) covers [x, x + 1] x [y, y + 1].
struct Grid {
    GridGraph graph{kSide, kSide, 1.f, {kSide / 2.f, kSide / 2.f}};
    std::vector<uint8_t> open;
    void block(int x, int y, int w = 1, int h = 1) {
        graph.addObstacleBox({static_cast<float>(x) + w / 2.f, static_cast<float>(y) + h / 2.f},
                             {static_cast<float>(w), static_cast<float>(h)});
    }
    bool free(int x, int y) const {
        return x >= 0 && y >= 0 && x < kSide && y < kSide && open[static_cast<size_t>(x + y * kSide)] != 0;
    }
    void finish() {
        graph.scan();
        open.assign(kSide * kSide, 0);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) open[static_cast<size_t>(x + y * kSide)] = graph.isWalkable({x, y}) ? 1 : 0;
    }
};

enum class Kind { Rooms, Scattered, Noise, Maze, Open, OneBlock };

Grid build(Kind kind, std::mt19937& rng) {
    Grid g;
    std::uniform_int_distribution<int> at(0, kSide - 1);
    switch (kind) {
        case Kind::Rooms:  // walls every 10 nodes, a door or two in each
            for (int k = 10; k < kSide; k += 10)
                for (int span = 0; span < kSide; span += 10) {
                    const int door = span + 1 + static_cast<int>(rng() % 8);
                    for (int i = span; i < span + 10; ++i)
                        if (i != door && i != door + 1) {
                            g.block(k, i);
                            g.block(i, k);
                        }
                }
            break;
        case Kind::Scattered:
            for (int i = 0; i < 60; ++i) g.block(at(rng), at(rng), 1 + static_cast<int>(rng() % 4), 1 + static_cast<int>(rng() % 4));
            break;
        case Kind::Noise:  // three nodes in ten blocked: many short detours, some walled-in places
            for (int y = 0; y < kSide; ++y)
                for (int x = 0; x < kSide; ++x)
                    if (rng() % 10 < 3) g.block(x, y);
            break;
        case Kind::Maze:  // long walls with one gap, alternating sides: long detours
            for (int k = 3; k < kSide; k += 4) g.block(k % 8 == 3 ? 1 : 0, k, kSide - 1, 1);
            break;
        case Kind::Open:  // nothing blocked: the octile distance alone is exact
            break;
        case Kind::OneBlock:  // a single blocked node: the open grid's nearest kin that has detours
            g.block(kSide / 2, kSide / 2);
            break;
    }
    g.finish();
    return g;
}

#ifdef VESSIM_HAVE_LIBTCOD
float stepCost(int xFrom, int yFrom, int xTo, int yTo, void* user) {
    const Grid& g = *static_cast<const Grid*>(user);
    if (!g.free(xTo, yTo)) return 0.f;
    return xFrom == xTo || yFrom == yTo || (g.free(xTo, yFrom) && g.free(xFrom, yTo)) ? 1.f : 0.f;
}
#endif

double ourLength(const std::vector<Vector2>& points) {
    double s = 0;
    for (size_t i = 1; i < points.size(); ++i) s += Vector2::distance(points[i - 1], points[i]);
    return s;
}

class GridGraphVsLibtcod : public ::testing::TestWithParam<Kind> {};

TEST_P(GridGraphVsLibtcod, FindsTheSamePathsOfTheSameLength) {
#ifndef VESSIM_HAVE_LIBTCOD
    GTEST_SKIP() << "libtcod is not installed (scripts/deps installs it)";
#else
    std::mt19937 rng(1234 + static_cast<unsigned>(GetParam()));
    Grid g = build(GetParam(), rng);
    TCOD_path_t tcod = TCOD_path_new_using_function(kSide, kSide, stepCost, &g, kDiagonal);
    std::uniform_int_distribution<int> at(0, kSide - 1);
    int found = 0, compared = 0;
    while (compared < 150) {
        const GridNode a{at(rng), at(rng)}, b{at(rng), at(rng)};
        if (!g.free(a.x, a.y) || !g.free(b.x, b.y) || a == b) continue;
        ++compared;
        const auto ours = g.graph.findPath({a.x + 0.5f, a.y + 0.5f}, {b.x + 0.5f, b.y + 0.5f});
        const bool theirs = TCOD_path_compute(tcod, a.x, a.y, b.x, b.y);
        ASSERT_EQ(!ours.empty(), theirs) << "(" << a.x << "," << a.y << ") -> (" << b.x << "," << b.y << ")";
        if (!theirs) continue;
        ++found;
        double length = 0;
        int x = a.x, y = a.y;
        for (int i = 0; i < TCOD_path_size(tcod); ++i) {
            int nx = 0, ny = 0;
            TCOD_path_get(tcod, i, &nx, &ny);
            length += (nx != x && ny != y) ? kDiagonal : 1.0;
            x = nx;
            y = ny;
        }
        EXPECT_NEAR(ourLength(ours), length, 1e-3 * std::max(1.0, length))
            << "(" << a.x << "," << a.y << ") -> (" << b.x << "," << b.y << ")";
    }
    TCOD_path_delete(tcod);
    EXPECT_GT(found, 30);  // most requests have a path: the lengths were really compared
#endif
}

std::string kindName(const ::testing::TestParamInfo<Kind>& info) {
    static const char* const names[] = {"Rooms", "Scattered", "Noise", "Maze", "Open", "OneBlock"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Grids, GridGraphVsLibtcod, ::testing::Values(Kind::Rooms, Kind::Scattered, Kind::Noise, Kind::Maze,
                                                                   Kind::Open, Kind::OneBlock),
                         kindName);

}  // namespace
