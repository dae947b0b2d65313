// Our grid A* against libtcod's A*, side by side in one run: the same 100 x 100 grids, the same 200
// requests on each, the same movement rules (8 neighbours, diagonal steps cost the diagonal and never
// cut the corner of a blocked node). libtcod reads walkability through a cost callback that refuses
// corner cuts the way our graph does.
//
// Both answers are checked against each other: a path found by one and not the other, lengths that
// differ, or a step either rule forbids is a mismatch; the program lists every mismatch and exits
// non-zero on one. Equal-cost routes may differ in their nodes (ties), so identical routes are only
// counted. Times are the best of several rounds over all requests; run it from a Release build.
// The last column is our graph's scan of the grid (libtcod's searches build nothing beforehand).
//
//   bench_path_vs_libtcod [--rounds N]
#include <libtcod/path.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/path/GridGraph.h"

using engine::GridGraph;
using engine::GridNode;
using engine::Vector2;

namespace {

constexpr int kSide = 100;
constexpr int kRequests = 200;
// The cost of a diagonal step in our graph (the square root of 2); libtcod gets the same.
constexpr float kDiagonal = 1.41421356f;

struct Request {
    GridNode from, to;
};

// A grid of unit nodes with node (x, y) covering [x, x + 1] x [y, y + 1].
struct Grid {
    const char* name;
    GridGraph graph{kSide, kSide, 1.f, {kSide / 2.f, kSide / 2.f}};
    std::vector<uint8_t> open;  // walkability by x + y * kSide, for libtcod's callback
    std::vector<Request> requests;
    double scanSeconds = 0;  // our graph's scan, which builds what its searches look up

    bool free(int x, int y) const {
        return x >= 0 && y >= 0 && x < kSide && y < kSide && open[static_cast<size_t>(x + y * kSide)] != 0;
    }
    void blockCell(int x, int y) {
        graph.addObstacleBox({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}, {1.f, 1.f});
    }
    void blockRect(int x, int y, int w, int h) {
        graph.addObstacleBox({static_cast<float>(x) + w / 2.f, static_cast<float>(y) + h / 2.f},
                             {static_cast<float>(w), static_cast<float>(h)});
    }
};

Vector2 centre(GridNode n) { return {static_cast<float>(n.x) + 0.5f, static_cast<float>(n.y) + 0.5f}; }

// Rooms: walls every 20 nodes each way, with one or two doors per wall side.
void buildRooms(Grid& g, std::mt19937& rng) {
    std::uniform_int_distribution<int> door(1, 17);
    for (int k = 20; k < kSide; k += 20)
        for (int span = 0; span < kSide; span += 20) {
            const int d1 = span + door(rng), d2 = span + door(rng);
            for (int i = span; i < span + 20; ++i) {
                if (i == d1 || i == d1 + 1 || i == d2) continue;
                g.blockCell(k, i);  // a wall along x = k
                g.blockCell(i, k);  // a wall along y = k
            }
        }
}

// Scattered blocks of 1 to 6 nodes a side.
void buildScattered(Grid& g, std::mt19937& rng) {
    std::uniform_int_distribution<int> at(0, kSide - 1), size(1, 6);
    for (int i = 0; i < 220; ++i) g.blockRect(at(rng), at(rng), size(rng), size(rng));
}

// Single nodes blocked at random, three in ten: many short detours.
void buildNoise(Grid& g, std::mt19937& rng) {
    std::uniform_real_distribution<float> u(0.f, 1.f);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (u(rng) < 0.3f) g.blockCell(x, y);
}

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void finish(Grid& g, std::mt19937& rng) {
    const auto t0 = std::chrono::steady_clock::now();
    g.graph.scan();
    g.scanSeconds = seconds(std::chrono::steady_clock::now() - t0);
    g.open.assign(static_cast<size_t>(kSide * kSide), 0);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) g.open[static_cast<size_t>(x + y * kSide)] = g.graph.isWalkable({x, y}) ? 1 : 0;
    // Starts and goals on free nodes, at least 30 steps apart; some of them unreachable.
    std::uniform_int_distribution<int> at(0, kSide - 1);
    while (g.requests.size() < kRequests) {
        const GridNode a{at(rng), at(rng)}, b{at(rng), at(rng)};
        if (!g.free(a.x, a.y) || !g.free(b.x, b.y) || std::abs(a.x - b.x) + std::abs(a.y - b.y) < 30) continue;
        g.requests.push_back({a, b});
    }
}

// A step onto a free neighbour; a diagonal one only with both side nodes free.
bool canStep(const Grid& g, int xFrom, int yFrom, int xTo, int yTo) {
    if (!g.free(xTo, yTo)) return false;
    return xFrom == xTo || yFrom == yTo || (g.free(xTo, yFrom) && g.free(xFrom, yTo));
}

// libtcod's cost of one step: 0 refuses it; libtcod itself applies the diagonal factor.
float stepCost(int xFrom, int yFrom, int xTo, int yTo, void* user) {
    return canStep(*static_cast<const Grid*>(user), xFrom, yFrom, xTo, yTo) ? 1.f : 0.f;
}

// A route as its nodes from start to goal, both included; empty when there is none.
using Route = std::vector<GridNode>;

Route ourRoute(const std::vector<Vector2>& points) {
    Route r;
    for (size_t i = 0; i < points.size(); ++i) {
        const GridNode n{static_cast<int>(std::floor(points[i].x)), static_cast<int>(std::floor(points[i].y))};
        if (r.empty()) {
            r.push_back(n);
            continue;
        }
        // Corner points are node centres joined by straight or diagonal runs; a run of another
        // shape is left as one jump, which the step check below reports.
        GridNode at = r.back();
        const int dx = (n.x > at.x) - (n.x < at.x), dy = (n.y > at.y) - (n.y < at.y);
        const bool run = n.x == at.x || n.y == at.y || std::abs(n.x - at.x) == std::abs(n.y - at.y);
        if (!run) {
            r.push_back(n);
            continue;
        }
        while (!(at == n)) {
            at = {at.x + dx, at.y + dy};
            r.push_back(at);
        }
    }
    return r;
}

Route tcodRoute(TCOD_path_t path, GridNode from) {
    Route r{from};
    const int size = TCOD_path_size(path);
    for (int i = 0; i < size; ++i) {
        int x = 0, y = 0;
        TCOD_path_get(path, i, &x, &y);
        r.push_back({x, y});
    }
    return r;
}

// The route's cost, or a negative value when a step breaks the movement rules.
double routeCost(const Grid& g, const Route& r) {
    double cost = 0;
    for (size_t i = 1; i < r.size(); ++i) {
        const int dx = r[i].x - r[i - 1].x, dy = r[i].y - r[i - 1].y;
        if (std::abs(dx) > 1 || std::abs(dy) > 1 || (dx == 0 && dy == 0)) return -1;
        if (!canStep(g, r[i - 1].x, r[i - 1].y, r[i].x, r[i].y)) return -1;
        cost += dx != 0 && dy != 0 ? kDiagonal : 1.0;
    }
    return cost;
}

struct Totals {
    double ours = 0, theirs = 0;  // best round, seconds
    int found = 0, identical = 0, mismatches = 0;
    double ourLength = 0, theirLength = 0;
};

Totals compare(Grid& g, int rounds) {
    Totals t;
    TCOD_path_t tcod = TCOD_path_new_using_function(kSide, kSide, stepCost, &g, kDiagonal);
    std::vector<std::vector<Vector2>> ours(g.requests.size());
    std::vector<Route> theirs(g.requests.size());
    t.ours = t.theirs = 1e30;
    // Each side's timed loop only searches; libtcod's routes are read out afterwards, untimed, as
    // ours come back from the search itself.
    std::vector<char> tcodFound(g.requests.size(), 0);
    for (int round = 0; round < rounds; ++round) {
        auto t0 = std::chrono::steady_clock::now();
        for (size_t i = 0; i < g.requests.size(); ++i)
            ours[i] = g.graph.findPath(centre(g.requests[i].from), centre(g.requests[i].to));
        auto t1 = std::chrono::steady_clock::now();
        t.ours = std::min(t.ours, seconds(t1 - t0));

        t0 = std::chrono::steady_clock::now();
        for (size_t i = 0; i < g.requests.size(); ++i) {
            const Request& q = g.requests[i];
            tcodFound[i] = TCOD_path_compute(tcod, q.from.x, q.from.y, q.to.x, q.to.y) ? 1 : 0;
        }
        t1 = std::chrono::steady_clock::now();
        t.theirs = std::min(t.theirs, seconds(t1 - t0));
    }
    for (size_t i = 0; i < g.requests.size(); ++i) {
        const Request& q = g.requests[i];
        if (TCOD_path_compute(tcod, q.from.x, q.from.y, q.to.x, q.to.y)) theirs[i] = tcodRoute(tcod, q.from);
        else theirs[i].clear();
    }
    TCOD_path_delete(tcod);

    for (size_t i = 0; i < g.requests.size(); ++i) {
        const Request& q = g.requests[i];
        const Route mine = ourRoute(ours[i]);
        const double a = mine.empty() ? 0 : routeCost(g, mine);
        const double b = theirs[i].empty() ? 0 : routeCost(g, theirs[i]);
        const bool ends = mine.empty() || (mine.front() == q.from && mine.back() == q.to);
        const bool theirEnds = theirs[i].empty() || theirs[i].back() == q.to;
        const bool same = mine.empty() == theirs[i].empty() && a >= 0 && b >= 0 && ends && theirEnds &&
                          std::fabs(a - b) <= 1e-4 * std::max(1.0, a);
        if (!same) {
            ++t.mismatches;
            std::printf("  MISMATCH %s #%zu (%d,%d)->(%d,%d): ours %s %.4f, libtcod %s %.4f\n", g.name, i, q.from.x,
                        q.from.y, q.to.x, q.to.y, mine.empty() ? "none" : "found", a,
                        theirs[i].empty() ? "none" : "found", b);
        }
        if (!mine.empty()) {
            ++t.found;
            t.ourLength += a;
        }
        if (!theirs[i].empty()) t.theirLength += b;
        if (!mine.empty() && mine == theirs[i]) ++t.identical;
    }
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 5;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: %s [--rounds N]\n", argv[0]);
            return 2;
        }
    }

    std::mt19937 rng(20240611);
    std::vector<Grid> grids(3);
    grids[0].name = "rooms";
    buildRooms(grids[0], rng);
    grids[1].name = "scattered";
    buildScattered(grids[1], rng);
    grids[2].name = "noise";
    buildNoise(grids[2], rng);
    for (Grid& g : grids) finish(g, rng);

    std::printf("%d x %d grids, %d requests each, best of %d rounds\n", kSide, kSide, kRequests, rounds);
    std::printf("%-10s %7s %11s %11s %7s %14s %14s %9s %8s\n", "grid", "found", "ours us/p", "tcod us/p", "ratio",
                "ours length", "tcod length", "same route", "scan ms");
    Totals all;
    for (Grid& g : grids) {
        const Totals t = compare(g, rounds);
        std::printf("%-10s %4d/%d %11.2f %11.2f %7.3f %14.2f %14.2f %5d/%d %8.2f\n", g.name, t.found, kRequests,
                    t.ours / kRequests * 1e6, t.theirs / kRequests * 1e6, t.ours / t.theirs, t.ourLength,
                    t.theirLength, t.identical, t.found, g.scanSeconds * 1e3);
        all.ours += t.ours;
        all.theirs += t.theirs;
        all.found += t.found;
        all.identical += t.identical;
        all.mismatches += t.mismatches;
        all.ourLength += t.ourLength;
        all.theirLength += t.theirLength;
    }
    const int n = kRequests * static_cast<int>(grids.size());
    std::printf("%-10s %4d/%d %11.2f %11.2f %7.3f %14.2f %14.2f %5d/%d\n", "all", all.found, n, all.ours / n * 1e6,
                all.theirs / n * 1e6, all.ours / all.theirs, all.ourLength, all.theirLength, all.identical, all.found);
    if (all.mismatches > 0) {
        std::printf("%d mismatches\n", all.mismatches);
        return 1;
    }
    std::printf("no mismatches\n");
    return 0;
}
