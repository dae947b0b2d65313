// The airdrop crate: its start edge and first move, the moves after, its lifetime, the quit check
// and the tap.
#include <gtest/gtest.h>

#include <cmath>

#include "Helper/Device.h"
#include "Kestrum/Utility/GameRandom.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Meta/Airdrop.h"
#include "Popup/PopupAirdrop.h"
#include "Kestrum/UI/ItemNode.h"
#include "Progress3TestSupport.h"

namespace {
using namespace p3test;
using S = AirdropSide;

// Drives the airdrop crate from its creation to its end on a small canvas. Random draws are
// scripted where a test needs exact edges, positions or speeds, and left free where a rule must
// hold for any draw. Crates come from the template registered in SetUp, and they ask the shared
// run check whether they may stay, which the tests steer through runAlive. Lifetimes are observed
// through engine::Ref, which turns false once the object is destroyed.
class AirdropTest : public Progress3Test {
protected:
    void SetUp() override {
        Progress3Test::SetUp();
        Airdrop::registerTemplate();
        PopupAirdrop::registerTemplate();
        // The lambda reads runAlive anew on every call, so a test can end the run simply by
        // changing the field.
        MetaServices::setRunControllerCheck([this] { return runAlive; });
        canvas = engine::createUiObject("CanvasGlobal");
        // A second child on the canvas, without which the sibling index checked in the tap test
        // would prove nothing.
        engine::createUiObject("Hud", canvas.get());
    }
    Airdrop* drop() {
        engine::GameObject* go = engine::Resources::instantiate(std::string(ResourceLoader::PATH_AIRDROP), canvas.get());
        return go ? go->getComponent<Airdrop>() : nullptr;
    }

    bool runAlive = true;
    engine::Ref<engine::GameObject> canvas;
    WindowLog windows;
};

TEST_F(AirdropTest, StartEdgeAndFirstMove) {
    const float W = Device::adaptiveWidth, H = Device::adaptiveHeight;
    struct Case {
        float r;
        S start, neighbour;
        S firstTargets[2];  // in the order of the sides, for draws 0 and 1
        float xMin, xMax, yMin, yMax;  // start position, as fractions of W and H
    };
    // The edge draw is split into quarters whose lower end belongs to them: 0.25 is already Top
    // and 0.75 already Bottom. The first move avoids the start edge and its listed neighbour, so a
    // crate from Left, with Bottom as neighbour, can go only to Top or Right.
    const Case cases[] = {
        {0.1f, S::Left, S::Bottom, {S::Top, S::Right}, -0.6f, -0.3f, -0.3f, 0.3f},
        {0.25f, S::Top, S::Left, {S::Bottom, S::Right}, -0.3f, 0.3f, 0.3f, 0.6f},
        {0.6f, S::Right, S::Top, {S::Bottom, S::Left}, 0.3f, 0.6f, -0.3f, 0.3f},
        {0.75f, S::Bottom, S::Right, {S::Top, S::Left}, -0.3f, 0.3f, -0.6f, -0.3f},
    };
    for (const Case& c : cases) {
        for (int pick = 0; pick < 2; ++pick) {
            // The script must be in place before drop(), because the crate makes its draws while
            // it is being created.
            GameRandom::Script script;
            script.floats = {c.r, 0.f, 0.f, 0.1f};  // edge, x and y factors, the target's free factor
            script.ints = {pick, 150};              // the side among the two, then the speed
            Airdrop* crate = drop();
            ASSERT_TRUE(crate);
            EXPECT_EQ(crate->previousSide, c.start) << c.r;
            EXPECT_EQ(crate->currentSide, c.firstTargets[pick]) << c.r << " pick " << pick;
            ASSERT_GE(script.floatCalls.size(), 3u);
            // The script also records the range of each request. Call 0 chose the edge, so 1 and 2
            // are the x and y factors.
            const auto& xr = script.floatCalls[1];
            const auto& yr = script.floatCalls[2];
            EXPECT_FLOAT_EQ(xr.first, c.xMin) << c.r;
            EXPECT_FLOAT_EQ(xr.second, c.xMax) << c.r;
            EXPECT_FLOAT_EQ(yr.first, c.yMin) << c.r;
            EXPECT_FLOAT_EQ(yr.second, c.yMax) << c.r;
            ASSERT_GE(script.intCalls.size(), 2u);
            EXPECT_EQ(script.intCalls[1], (std::pair<int, int>{100, 300}));
            // At its target edge the whole crate is in view: its centre half a crate inside.
            const engine::Vector3 target = crate->target();
            const engine::Vector2 half = engine::RectTransform::cast(crate->transform())->size() / 2.f;
            ASSERT_GT(half.x, 0.f);
            switch (c.firstTargets[pick]) {
                case S::Top: EXPECT_FLOAT_EQ(target.y, 0.5f * H - half.y); break;
                case S::Bottom: EXPECT_FLOAT_EQ(target.y, -0.5f * H + half.y); break;
                case S::Left: EXPECT_FLOAT_EQ(target.x, -0.5f * W + half.x); break;
                case S::Right: EXPECT_FLOAT_EQ(target.x, 0.5f * W - half.x); break;
            }
            // Removed at once, so the next round starts without this crate on the canvas.
            engine::destroyImmediate(crate->gameObject());
        }
    }
}

TEST_F(AirdropTest, EachLaterMoveGoesToAnEdgeThatIsNeitherOfTheLastTwo) {
    Airdrop* crate = drop();
    ASSERT_TRUE(crate);
    for (int i = 0; i < 60; ++i) {
        // Both sides are copied first, because the move overwrites them.
        const S current = crate->currentSide, previous = crate->previousSide;
        crate->moveToNextSide();
        EXPECT_NE(crate->currentSide, current);
        EXPECT_NE(crate->currentSide, previous);
        EXPECT_EQ(crate->previousSide, current);
    }
}

TEST_F(AirdropTest, TheCrateDriftsToItsTargetAndOnToTheNext) {
    GameRandom::Script script;
    script.floats = {0.1f, -0.6f, 0.f, 0.f};  // the draws as given: from (-0.6 W, 0) toward Top at x = 0
    script.ints = {0, 200};
    Airdrop* crate = drop();
    ASSERT_TRUE(crate);
    const engine::Vector3 start = crate->transform()->localPosition();
    EXPECT_FLOAT_EQ(start.x, -0.6f * Device::adaptiveWidth);
    EXPECT_FLOAT_EQ(start.y, 0.f);
    const engine::Vector3 target = crate->target();
    // The scripted speed is 200 units a second, so distance / 200 is the travel time, and half of
    // it should bring the crate to the midpoint.
    const float distance = std::hypot(target.x - start.x, target.y - start.y);
    seconds(distance / 200.f * 0.5f);
    const engine::Vector3 half = crate->transform()->localPosition();
    // The tolerance of 5 units is 0.025 seconds of travel at this speed, which allows for the
    // clock moving in whole frames.
    EXPECT_NEAR(half.x, (start.x + target.x) / 2, 5.f);
    EXPECT_NEAR(half.y, (start.y + target.y) / 2, 5.f);
    EXPECT_EQ(crate->currentSide, S::Top);
    // The other half of the way plus 0.1 seconds to spare. On arrival Top becomes the previous
    // side, as the next move starts straight away.
    seconds(distance / 200.f * 0.5f + 0.1f);
    EXPECT_EQ(crate->previousSide, S::Top);  // arrived, and moving on
}

TEST_F(AirdropTest, ACrateLeftAloneIsGoneAfter30Seconds) {
    engine::Ref<Airdrop> crate(drop());
    // 29.8 and then 0.4 more seconds put the two checks just before and just after the 30-second
    // mark.
    seconds(29.8f);
    EXPECT_TRUE(crate);
    seconds(0.4f);
    EXPECT_FALSE(crate);
}

TEST_F(AirdropTest, ACrateDiesWithinASecondOnceNoRunControllerExists) {
    engine::Ref<Airdrop> crate(drop());
    // The crate first outlives several seconds with a run present, so its end below can only come
    // from the run being gone.
    seconds(5.5f);
    ASSERT_TRUE(crate);
    runAlive = false;
    // Slightly more than one second, so the check falls due wherever in its interval the run
    // ended.
    seconds(1.05f);
    EXPECT_FALSE(crate);
}

TEST_F(AirdropTest, WithoutAnyRunCheckTheCrateDoesNotStay) {
    // A check that was never set counts as no run at all, not as permission to stay.
    MetaServices::setRunControllerCheck(nullptr);
    engine::Ref<Airdrop> crate(drop());
    seconds(1.05f);
    EXPECT_FALSE(crate);
}

TEST_F(AirdropTest, TappingOpensTheWindowWithTheCratesRewardOnce) {
    Airdrop* first = drop();
    Airdrop* crate = drop();
    EXPECT_EQ(Airdrop::instance(), crate);
    EXPECT_EQ(crate->transform()->getSiblingIndex(), 0);  // beneath the other canvas children
    // The two crates get different rewards, so the window's reward shows which one it came from.
    first->setData(AirdropKind::IngameGold, false);
    crate->setData(AirdropKind::Turret, true);
    engine::Ref<Airdrop> tapped(crate);
    crate->onClick();
    // The window must not open twice, although no frame has passed since the first tap.
    crate->onClick();  // a second tap in the same frame
    frames(1);
    EXPECT_FALSE(tapped);
    const auto open = WindowLog::live<PopupAirdrop>();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open.front()->reward, ClaimRewardType::Turret);
    ASSERT_TRUE(open.front()->nodeButtonReceive);
    EXPECT_TRUE(open.front()->nodeButtonReceive->isPositive()) << "a free crate offers the free receive button";
}

}  // namespace
