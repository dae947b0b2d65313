/*
 * Checks the easing curves and their JSON names against one table. The table pairs an ease with
 * its value at half time; one test evaluates each row at 0, 0.5 and 1, another sends each name
 * through JSON and back. The remaining tests cover time outside 0 to 1, NaN, and names or JSON
 * types that must be refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

struct EaseCase {
    Ease ease;
    float half;  // the standard curve's value at t = 0.5
};

// Closed forms of the standard curves at one half.
const EaseCase kCases[] = {
    {Ease::Linear, 0.5f},
    {Ease::InSine, 1.f - std::sqrt(0.5f)},
    {Ease::OutSine, std::sqrt(0.5f)},
    {Ease::InOutSine, 0.5f},
    {Ease::InQuad, 0.25f},
    {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},
    {Ease::InCubic, 0.125f},
    {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},
    {Ease::InQuart, 0.0625f},
    {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},
    {Ease::InQuint, 0.03125f},
    {Ease::OutQuint, 0.96875f},
    {Ease::InOutQuint, 0.5f},
    {Ease::InExpo, 0.03125f},
    {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},
    {Ease::InCirc, 1.f - std::sqrt(0.75f)},
    {Ease::OutCirc, std::sqrt(0.75f)},
    {Ease::InOutCirc, 0.5f},
    {Ease::InBack, -0.0876975f},
    {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},
    {Ease::InElastic, -0.015625f},
    {Ease::OutElastic, 1.015625f},
    {Ease::InOutElastic, 0.5f},
    {Ease::InBounce, 0.234375f},
    {Ease::OutBounce, 0.765625f},
    {Ease::InOutBounce, 0.5f},
};

TEST(Ease, StandardCurvesAtZeroHalfAndOne) {
    // A new ease without a row stops the build here, so both table-driven tests cover it from the
    // start.
    static_assert(std::size(kCases) == kEaseCount, "every ease has a row");
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(easeName(c.ease)));
        EXPECT_FLOAT_EQ(evaluateEase(c.ease, 0.f), 0.f);
        // The back curves' rows are rounded decimals, so the midpoint needs a tolerance; the ends
        // do not.
        EXPECT_NEAR(evaluateEase(c.ease, 0.5f), c.half, 1e-5f);
        EXPECT_FLOAT_EQ(evaluateEase(c.ease, 1.f), 1.f);
    }
}

TEST(Ease, OutOfRangeAndNanAreClamped) {
    // OutBack rises above 1 inside the range, so exact 0 and 1 show that time is clamped before
    // the curve is applied.
    EXPECT_EQ(evaluateEase(Ease::OutBack, -3.f), 0.f);
    EXPECT_EQ(evaluateEase(Ease::OutBack, 7.f), 1.f);
    EXPECT_EQ(evaluateEase(Ease::InElastic, std::nanf("")), 0.f);
}

TEST(Ease, NamesRoundTripThroughJson) {
    for (const auto& c : kCases) {
        const nlohmann::json j = c.ease;
        ASSERT_TRUE(j.is_string());
        EXPECT_EQ(j.get<Ease>(), c.ease);
        EXPECT_EQ(easeFromName(j.get<std::string>()), c.ease);
    }
}

TEST(Ease, UnknownOrMistypedNameIsAClearJsonError) {
    // Names are case-sensitive: a lower-case first letter finds nothing.
    EXPECT_FALSE(easeFromName("outBack").has_value());
    try {
        (void)nlohmann::json("Wobbly").get<Ease>();
        FAIL() << "accepted an unknown ease";
    } catch (const nlohmann::json::exception& e) {
        // The message has to quote the rejected name, so that bad data can be traced.
        EXPECT_NE(std::string(e.what()).find("Wobbly"), std::string::npos);
    }
    // A number is refused too, not cast to the enum.
    EXPECT_THROW((void)nlohmann::json(3).get<Ease>(), nlohmann::json::exception);
}

}  // namespace
