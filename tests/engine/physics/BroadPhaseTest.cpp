// The layered broad phase against Box2D's own: the same filings, moves, touches and removals must
// report the same pairs in the same order (less the pairs of layers that do not meet), since the
// order of new pairs is the order in which contacts enter; and masked queries must find every
// proxy a search of all of them finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/BroadPhase.h"

using engine::detail::BroadPhase;

namespace {

using Pairs = std::vector<std::pair<int32_t, int32_t>>;

struct Reference {
    b2BroadPhase phase;
    Pairs found;
    void AddPair(void* a, void* b) {
        found.emplace_back(static_cast<int32_t>(reinterpret_cast<intptr_t>(a)) - 1,
                           static_cast<int32_t>(reinterpret_cast<intptr_t>(b)) - 1);
    }
};

b2AABB boxAt(float x, float y, float half) { return {b2Vec2(x - half, y - half), b2Vec2(x + half, y + half)}; }

struct Case {
    const char* name;
    const char* tag;       // the test's name
    int layers;            // layers in use, 0..layers-1
    bool crowdIgnoresItself;  // layer 0 does not meet layer 0
    float field;           // the side of the square the boxes move in
    int crowdShare;        // percent of the proxies on layer 0; the rest spread over the other layers
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class BroadPhaseAgrees : public ::testing::TestWithParam<Case> {};

TEST_P(BroadPhaseAgrees, WithBox2DUnderChurn) {
    const Case c = GetParam();
    uint32_t meets[BroadPhase::kLayers];
    std::fill(std::begin(meets), std::end(meets), ~0u);
    if (c.crowdIgnoresItself) meets[0] &= ~1u;
    // Layer 2 meets nothing but layer 1.
    if (c.layers > 2) {
        meets[2] = 1u << 1;
        for (int l = 0; l < BroadPhase::kLayers; ++l)
            if (l != 1) meets[l] &= ~(1u << 2);
    }
    const auto allowed = [&](int a, int b) { return (meets[a] >> b & 1u) != 0; };

    Reference ref;
    BroadPhase ours;
    struct Slot {
        int32_t refProxy = -1, ourProxy = -1;
        int layer = 0;
        float x = 0, y = 0, half = 0.3f;
    };
    std::vector<Slot> slots(400);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> at(0.f, c.field), step(-0.25f, 0.25f), size(0.05f, 1.5f);
    const auto layer = [&](std::mt19937& r) {
        if (c.layers == 1 || static_cast<int>(r() % 100) < c.crowdShare) return 0;
        return 1 + static_cast<int>(r() % static_cast<unsigned>(c.layers - 1));
    };
    for (int frame = 0; frame < 300; ++frame) {
        for (int32_t i = 0; i < static_cast<int32_t>(slots.size()); ++i) {
            Slot& s = slots[static_cast<size_t>(i)];
            const unsigned roll = rng() % 100;
            if (s.refProxy < 0) {
                if (roll < 30) {
                    s.layer = layer(rng);
                    s.x = at(rng);
                    s.y = at(rng);
                    s.half = rng() % 10 == 0 ? size(rng) : 0.3f;
                    s.refProxy = ref.phase.CreateProxy(boxAt(s.x, s.y, s.half), reinterpret_cast<void*>(intptr_t{i} + 1));
                    s.ourProxy = ours.createProxy(boxAt(s.x, s.y, s.half), i, s.layer);
                }
            } else if (roll < 3) {
                ref.phase.DestroyProxy(s.refProxy);
                ours.destroyProxy(s.ourProxy);
                s.refProxy = s.ourProxy = -1;
            } else if (roll < 5) {
                // A new layer: the world touches the proxy so that its pairs are looked for again.
                s.layer = layer(rng);
                ours.setLayer(s.ourProxy, s.layer);
                ref.phase.TouchProxy(s.refProxy);
                ours.touchProxy(s.ourProxy);
            } else if (roll < 60) {
                s.x += step(rng);
                s.y += step(rng);
                ref.phase.MoveProxy(s.refProxy, boxAt(s.x, s.y, s.half), b2Vec2(0, 0));
                ours.moveProxy(s.ourProxy, boxAt(s.x, s.y, s.half));
            }
        }
        ref.found.clear();
        ref.phase.UpdatePairs(&ref);
        Pairs expected;
        for (const auto& [a, b] : ref.found)
            if (allowed(slots[static_cast<size_t>(a)].layer, slots[static_cast<size_t>(b)].layer)) expected.emplace_back(a, b);
        Pairs got;
        ours.updatePairs(meets, [&](int32_t a, int32_t b) { got.emplace_back(a, b); });
        ASSERT_EQ(got, expected) << c.name << ", frame " << frame;

        // A masked query finds what a search of every proxy finds on the mask's layers.
        const b2AABB probe = boxAt(at(rng), at(rng), 2.f);
        const uint32_t mask = static_cast<uint32_t>(rng()) | 1u;
        std::vector<int32_t> seen, truth;
        ours.query(probe, mask, [&](int32_t slot) { seen.push_back(slot); });
        for (int32_t i = 0; i < static_cast<int32_t>(slots.size()); ++i) {
            const Slot& s = slots[static_cast<size_t>(i)];
            if (s.ourProxy >= 0 && (mask >> s.layer & 1u) && b2TestOverlap(ours.fatAABB(s.ourProxy), probe)) truth.push_back(i);
        }
        std::sort(seen.begin(), seen.end());
        seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
        for (const int32_t slot : seen) ASSERT_EQ(ours.layerOf(slots[static_cast<size_t>(slot)].ourProxy), slots[static_cast<size_t>(slot)].layer);
        // The query may offer a proxy whose margin only nearly meets the box; it never misses one.
        EXPECT_TRUE(std::includes(seen.begin(), seen.end(), truth.begin(), truth.end())) << c.name << ", frame " << frame;
    }
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) { return info.param.tag; }

INSTANTIATE_TEST_SUITE_P(Layers, BroadPhaseAgrees,
                         ::testing::Values(Case{"one layer meeting itself", "OneLayer", 1, false, 30.f, 100},
                                           Case{"three layers, one meeting a single other", "ThreeLayers", 3, true, 20.f, 34},
                                           Case{"every layer in use", "AllLayers", 32, false, 25.f, 3},
                                           // Crowd members under many others and a few of the layer
                                           // they meet: the searches that are cut short.
                                           Case{"a dense crowd that ignores itself", "DenseCrowd", 2, true, 4.f, 90}),
                         caseName);

}  // namespace
