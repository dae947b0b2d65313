#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/AnimationCurve.h"

using engine::AnimationCurve;
using engine::Keyframe;

namespace {

// Rises from 0 to 1 with flat ends: the usual ease-in-out shape.
AnimationCurve easeInOut() { return AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}); }

}  // namespace

TEST(AnimationCurve, EvaluatesKeysSegmentsAndClampsOutside) {
    // Three keys with slopes, given out of order: the curve sorts them.
    const AnimationCurve curve({{1, 2, 4, 0}, {0, 0, 0, 2}, {0.5f, 1, 2, 2}});
    struct Case {
        float time;
        float expected;
    };
    const Case cases[] = {
        {0, 0},      {0.5f, 1},  {1, 2},  // at the keys
        {-3, 0},     {7, 2},               // outside: held at the end values
        // Hermite between keys: p(s) = h00 v0 + h10 d m0 + h01 v1 + h11 d m1, with span d = 0.5.
        // 0.25 in [0, 0.5]: s = 0.5 -> 0.5*0 + 0.125*0.5*2 + 0.5*1 - 0.125*0.5*2 = 0.5
        {0.25f, 0.5f},
        // 0.75 in [0.5, 1]: s = 0.5 -> 0.5*1 + 0.125*0.5*2 + 0.5*2 - 0.125*0.5*4 = 1.375
        {0.75f, 1.375f},
    };
    for (const Case& c : cases) EXPECT_NEAR(curve.evaluate(c.time), c.expected, 1e-5f) << "at " << c.time;
}

TEST(AnimationCurve, FlatEndedSegmentIsSmoothstep) {
    const AnimationCurve curve = easeInOut();
    for (float s : {0.1f, 0.3f, 0.6f, 0.9f})
        EXPECT_NEAR(curve.evaluate(s), s * s * (3 - 2 * s), 1e-6f) << "at " << s;
    // Monotone between keys whose slopes do not overshoot.
    float last = -1;
    for (int i = 0; i <= 100; ++i) {
        const float v = curve.evaluate(static_cast<float>(i) / 100.f);
        EXPECT_GE(v, last);
        last = v;
    }
}

TEST(AnimationCurve, OneKeyIsConstantAndNoKeyIsZero) {
    const AnimationCurve one({{0.4f, 3.5f, 10, -10}});
    for (float t : {-1.f, 0.f, 0.4f, 0.9f, 5.f}) EXPECT_FLOAT_EQ(one.evaluate(t), 3.5f) << "at " << t;
    const AnimationCurve none;
    for (float t : {-1.f, 0.f, 1.f}) EXPECT_FLOAT_EQ(none.evaluate(t), 0.f) << "at " << t;
}

TEST(AnimationCurve, KeysAtTheSameTimeJumpWithoutDividingByZero) {
    // Two keys at 0.5: left of them the curve reaches the first, from 0.5 on it reads the second.
    const AnimationCurve curve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {0.5f, 5, 0, 0}, {1, 5, 0, 0}});
    EXPECT_TRUE(std::isfinite(curve.evaluate(0.5f)));
    EXPECT_FLOAT_EQ(curve.evaluate(0.75f), 5.f);
    EXPECT_LT(curve.evaluate(0.49f), 1.f);
}

TEST(AnimationCurve, ReadsFromJsonAndWritesBack) {
    const auto j = nlohmann::json::parse(R"({"keys": [
        {"time": 1, "value": 1},
        {"time": 0, "value": 0, "outTangent": 0}
    ]})");
    const auto curve = j.get<AnimationCurve>();
    EXPECT_EQ(curve, easeInOut());
    EXPECT_EQ(nlohmann::json(curve).get<AnimationCurve>(), curve);
    EXPECT_EQ(nlohmann::json::parse(R"({})").get<AnimationCurve>(), AnimationCurve());
}

TEST(AnimationCurve, RefusesMalformedRecordsNamingTheField) {
    struct Case {
        const char* json;
        const char* mentions;
    };
    const Case cases[] = {
        {R"({"keys": [{"time": "soon", "value": 1}]})", "/keys/0/time"},
        {R"({"keys": [{"time": 0, "value": 1e39}]})", "value"},  // past float range: infinite
        {R"({"keys": [3]})", "/keys/0"},
        {R"({"keys": {"time": 0}})", "/keys"},
        {R"([1, 2])", "curve"},
    };
    for (const Case& c : cases) {
        try {
            (void)nlohmann::json::parse(c.json).get<AnimationCurve>();
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const nlohmann::json::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}
