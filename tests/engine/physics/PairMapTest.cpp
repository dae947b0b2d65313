// The contact pairs' open-addressing map against std::map under random inserts and erases: erasing
// moves later cells back, which is where such maps go wrong.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "engine/physics/PhysicsWorld.h"

using engine::detail::PairMap;

TEST(PairMap, AgreesWithStdMapUnderChurn) {
    PairMap map;
    std::map<uint64_t, int32_t> truth;
    std::mt19937_64 rng(42);
    for (int step = 0; step < 200000; ++step) {
        // Few distinct keys, so runs collide and erases shift cells often.
        const uint64_t key = 1 + rng() % 3000;
        const int op = static_cast<int>(rng() % 3);
        if (op == 0) {
            const auto value = static_cast<int32_t>(step);
            map.insert(key, value);
            truth[key] = value;
        } else if (op == 1) {
            map.erase(key);
            truth.erase(key);
        } else {
            const auto it = truth.find(key);
            ASSERT_EQ(map.find(key), it == truth.end() ? -1 : it->second) << "step " << step;
        }
    }
    for (const auto& [key, value] : truth) ASSERT_EQ(map.find(key), value);
}
