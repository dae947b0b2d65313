#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Core.h"
#include "engine/path/DestinationSetter.h"
#include "engine/path/Pathfinder.h"
#include "engine/path/Walker.h"
#include "support/Headless.h"

using namespace engine;

namespace {

// A scene with a 20 x 20 grid of unit nodes centred on the origin and a wall x in [-0.5, 0.5],
// y in [-10, 6]: the way from left to right goes over its top.
class PathScene : public vessim::test::HeadlessTest {
protected:
    Pathfinder* pf = nullptr;
    void SetUp() override {
        pf = GameObject::create("Pathfinder")->addComponent<Pathfinder>();
        GridGraph& g = pf->addGraph(GridGraph(20, 20, 1.f));
        g.addObstacleBox({0.f, -2.f}, {1.f, 16.f});
        pf->scan();
    }
    const GridGraph& graph() const { return pf->graphs()[0]; }
    bool walkableAt(Vector2 p) const {
        const auto n = graph().nodeAt(p);
        return n && graph().isWalkable(*n);
    }
    Walker* makeWalker(Vector2 at, float speed) {
        GameObject* go = GameObject::create("walker");
        go->transform()->setPosition({at.x, at.y, 0.f});
        auto* w = go->addComponent<Walker>();
        w->setSpeed(speed);
        return w;
    }
    static Vector2 pos(const Component* c) { return c->transform()->position(); }
};

}  // namespace

TEST_F(PathScene, RequestIsAnsweredOnALaterFrameNeverInsideTheCall) {
    int answers = 0;
    Path got;
    pf->requestPath({-5, -5}, {5, -5}, [&](const Path& p) {
        ++answers;
        got = p;
        // A request made inside an answer waits for the next frame.
        pf->requestPath({-5, -5}, {-4, -5}, [&](const Path&) { ++answers; });
    });
    EXPECT_EQ(answers, 0);
    frames(1);
    EXPECT_EQ(answers, 1);
    ASSERT_FALSE(got.empty());
    EXPECT_FALSE(got.partial);
    EXPECT_GT(got.length(), 2 * 11.f);  // up and over the wall's top at y = 6
    frames(1);
    EXPECT_EQ(answers, 2);

    // A cancelled request is never answered; a request with no service gets an empty answer.
    const auto id = pf->requestPath({-5, -5}, {5, -5}, [&](const Path&) { ++answers; });
    EXPECT_TRUE(Pathfinder::cancel(id));
    bool emptyAnswer = false;
    Pathfinder::request(nullptr, {0, 0}, {1, 1}, [&](const Path& p) { emptyAnswer = p.empty(); });
    frames(1);
    EXPECT_EQ(answers, 2);
    EXPECT_TRUE(emptyAnswer);
    EXPECT_EQ(Pathfinder::pendingRequests(), 0u);
}

TEST_F(PathScene, EachRequestIsSearchedOnTheGraphUnderItsStart) {
    GridGraph& far = pf->addGraph(GridGraph(4, 4, 0.5f, {100.f, 100.f}));
    far.scan();
    EXPECT_EQ(pf->graphFor({0, 0}), 0);
    EXPECT_EQ(pf->graphFor({100.2f, 99.9f}), 1);
    EXPECT_EQ(pf->graphFor({97.f, 97.f}), 1);  // off every graph: the one with the nearest node
    const Path p = pf->findPathNow({99.1f, 99.1f}, {100.9f, 100.9f});
    ASSERT_FALSE(p.empty());
    EXPECT_NEAR(p.length(), std::sqrt(2.f) * 1.8f, 1e-3f);

    const auto n = pf->getNearest({0.2f, 0.f});  // on the wall
    ASSERT_TRUE(n);
    EXPECT_EQ(n->graphIndex, 0);
    EXPECT_TRUE(graph().isWalkable(n->node));
}

TEST_F(PathScene, WalkerReachesItsGoalAroundTheWall) {
    Walker* w = makeWalker({-5.f, -5.f}, 4.f);
    int reached = 0, arrived = 0;
    w->reachedEnd.add([&] { ++reached; });
    w->setDestination({5.f, -5.f});
    w->searchPath([&] { ++arrived; });
    EXPECT_FALSE(w->hasPath());
    EXPECT_TRUE(w->pathPending());
    EXPECT_TRUE(std::isinf(w->remainingDistance()));
    frames(2);
    ASSERT_TRUE(w->hasPath());
    const float total = w->remainingDistance();
    EXPECT_GT(total, 22.f);

    float lastRemaining = total;
    for (int i = 0; i < 60 * 10 && !w->reachedEndOfPath(); ++i) {
        frames(1);
        ASSERT_TRUE(walkableAt(pos(w))) << pos(w).x << "," << pos(w).y;
        EXPECT_LE(w->remainingDistance(), lastRemaining + 0.25f);  // a repath may start a bit aside
        lastRemaining = w->remainingDistance();
    }
    ASSERT_TRUE(w->reachedEndOfPath());
    EXPECT_NEAR(pos(w).x, 5.f, 1e-4f);
    EXPECT_NEAR(pos(w).y, -5.f, 1e-4f);
    EXPECT_EQ(w->remainingDistance(), 0.f);
    // The walk took about length / speed seconds (the walker repaths on its way, same route).
    EXPECT_NEAR(static_cast<float>(Time::frameCount()) / 60.f, total / 4.f, 0.3f);

    // Standing at the goal while the walker keeps searching: no second event, one arrival action.
    seconds(2);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(arrived, 1);
}

TEST_F(PathScene, WalkerHaltsWhileItCannotMove) {
    Walker* w = makeWalker({-5.f, -5.f}, 3.f);
    w->setDestination({-5.f, 5.f});
    w->searchPath();
    frames(30);
    const Vector2 before = pos(w);
    EXPECT_GT(before.y, -5.f);
    w->setCanMove(false);
    seconds(1);
    EXPECT_EQ(pos(w), before);
    EXPECT_FALSE(w->reachedEndOfPath());
    w->setCanMove(true);
    seconds(4);
    EXPECT_TRUE(w->reachedEndOfPath());
    EXPECT_NEAR(pos(w).y, 5.f, 1e-4f);
}

TEST_F(PathScene, UnreachableDestinationLeavesTheWalkerStanding) {
    // Close the gap over the wall: the right side is cut off.
    pf->graphs()[0].addObstacleBox({0.f, 8.f}, {1.f, 4.f});
    pf->scan();
    Walker* w = makeWalker({-5.f, -5.f}, 3.f);
    bool event = false;
    int failed = 0;
    w->reachedEnd.add([&] { event = true; });
    w->pathFailed.add([&] { ++failed; });
    w->setDestination({5.f, -5.f});
    w->searchPath();
    seconds(2);
    EXPECT_FALSE(w->hasPath());
    EXPECT_FALSE(w->reachedEndOfPath());
    EXPECT_FALSE(event);
    EXPECT_EQ(failed, 1);  // once, though the walker kept searching
    EXPECT_EQ(pos(w), Vector2(-5.f, -5.f));
}

TEST_F(PathScene, WalkerThatCannotReachItsGoalFailsInsteadOfArriving) {
    struct Case {
        const char* what;
        Vector2 goal;
    };
    const Case cases[] = {
        {"goal on the wall", {0.3f, -5.2f}},
        {"goal below the grid", {-5.2f, -12.f}},
        {"goal beside the grid, past the wall", {13.f, -5.f}},
    };
    for (const Case& c : cases) {
        Walker* w = makeWalker({-5.f, -5.f}, 8.f);
        int reached = 0, arrived = 0, failed = 0;
        w->reachedEnd.add([&] { ++reached; });
        w->pathFailed.add([&] { ++failed; });
        w->setDestination(c.goal);
        w->searchPath([&] { ++arrived; });
        seconds(8);
        // It went as near as it could get, and said it cannot get there: once, though it kept searching.
        const auto nearest = graph().nearestWalkable(c.goal);
        ASSERT_TRUE(nearest);
        EXPECT_LT(Vector2::distance(pos(w), graph().nodePosition(*nearest)), 1e-3f) << c.what;
        EXPECT_TRUE(w->hasPath()) << c.what;
        EXPECT_FALSE(w->reachedEndOfPath()) << c.what;
        EXPECT_EQ(reached, 0) << c.what;
        EXPECT_EQ(arrived, 0) << c.what;
        EXPECT_EQ(failed, 1) << c.what;

        // A reachable goal afterwards is an ordinary arrival; asking for the bad goal again fails again.
        w->setDestination({-5.f, -5.f});
        w->searchPath([&] { ++arrived; });
        seconds(8);
        EXPECT_TRUE(w->reachedEndOfPath()) << c.what;
        EXPECT_EQ(arrived, 1) << c.what;
        EXPECT_EQ(failed, 1) << c.what;
        w->setDestination(c.goal);
        w->searchPath([&] { ++arrived; });
        seconds(8);
        EXPECT_EQ(arrived, 1) << c.what;
        EXPECT_EQ(failed, 2) << c.what;
        destroy(w->gameObject());
        frames(1);
    }
}

TEST_F(PathScene, ArrivalActionOfARefusedSearchIsDropped) {
    Walker* w = makeWalker({-5.f, -5.f}, 5.f);
    int arrived = 0;
    w->searchPath([&] { ++arrived; });  // no destination yet: nothing is searched
    EXPECT_TRUE(h.logged("path search with no destination"));
    EXPECT_FALSE(w->pathPending());
    w->setDestination({-5.f, 0.f});
    seconds(3);  // the walker's own searches take it there
    EXPECT_TRUE(w->reachedEndOfPath());
    EXPECT_EQ(arrived, 0);
}

TEST_F(PathScene, ActiveServiceIsTheLastWokenThatStillLives) {
    EXPECT_EQ(Pathfinder::active(), pf);
    auto* second = GameObject::create("Pathfinder 2")->addComponent<Pathfinder>();
    EXPECT_EQ(Pathfinder::active(), second);
    destroy(second->gameObject());
    frames(1);
    EXPECT_EQ(Pathfinder::active(), pf);  // the older one serves again
    Walker* w = makeWalker({-5.f, -5.f}, 5.f);
    w->setDestination({-5.f, 0.f});
    w->searchPath();
    frames(2);
    EXPECT_TRUE(w->hasPath());

    // Destroying an older service leaves the newer one active; with none left there is none.
    auto* third = GameObject::create("Pathfinder 3")->addComponent<Pathfinder>();
    destroy(pf->gameObject());
    frames(1);
    EXPECT_EQ(Pathfinder::active(), third);
    destroy(third->gameObject());
    frames(1);
    EXPECT_EQ(Pathfinder::active(), nullptr);
}

TEST_F(PathScene, WalkerFollowsAMovingDestinationTransform) {
    Walker* w = makeWalker({-8.f, -8.f}, 3.f);
    auto* setter = w->gameObject()->addComponent<DestinationSetter>();
    GameObject* target = GameObject::create("target");
    target->transform()->setPosition({-8.f, 8.f, 0.f});
    setter->setTarget(target->transform());

    // The target runs along the top edge at 1 unit per second, left to right, across the wall.
    for (int i = 0; i < 60 * 12; ++i) {
        const Vector3 t = target->transform()->position();
        target->transform()->setPosition({std::min(t.x + 1.f / 60.f, 8.f), t.y, 0.f});
        frames(1);
        ASSERT_TRUE(walkableAt(pos(w)));
    }
    EXPECT_LT(Vector2::distance(pos(w), target->transform()->position()), 2.f);
    EXPECT_GT(pos(w).x, 0.f);  // it crossed over the wall with its target

    // Switched off, the setter no longer moves the walker's destination.
    setter->setEnabled(false);
    const Vector2 lastDestination = w->destination();
    target->transform()->setPosition({-8.f, -8.f, 0.f});
    seconds(3);
    EXPECT_EQ(w->destination(), lastDestination);
    EXPECT_LT(Vector2::distance(pos(w), lastDestination), 1e-3f);
}

TEST_F(PathScene, ExplicitSearchReplacesTheArrivalActionAndDisableDropsThePath) {
    Walker* w = makeWalker({-5.f, -5.f}, 5.f);
    w->setRepathRate(0);
    int first = 0, second = 0;
    w->setDestination({-5.f, 5.f});
    w->searchPath([&] { ++first; });
    frames(10);
    w->setDestination({-8.f, -5.f});
    w->searchPath([&] { ++second; });
    seconds(4);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    w->setDestination({-8.f, 8.f});
    w->searchPath([&] { ++first; });
    frames(10);
    w->setEnabled(false);
    EXPECT_FALSE(w->hasPath());
    const Vector2 stopped = pos(w);
    seconds(1);
    EXPECT_EQ(pos(w), stopped);
    w->setEnabled(true);
    seconds(4);
    EXPECT_EQ(pos(w), stopped);  // no repath rate: it waits for the next search
    EXPECT_EQ(first, 0);
}
