// The automated night player: a whole survival night played headless from the loading screen to
// its result, the result line it prints, and the event trace that the same seed repeats byte for
// byte. Also the path-following stick it steers the user's survivor with.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "App/Autoplay.h"
#include "App/GameContent.h"
#include "Game/JoystickSources.h"
#include "engine/path/Pathfinder.h"
#include "support/ReturningPlayer.h"

namespace {

class NightDriveTest : public vessim::test::ReturningPlayerTest {
protected:
    void returningPlayer() { ReturningPlayerTest::returningPlayer("-saved"); }

    struct Run {
        nlohmann::json result;
        int status = -1;
        std::string trace;
    };

    // One night of `stage` played by the driver on a fresh engine seeded with `seed`.
    Run play(int32_t stage, uint64_t seed) {
        Run run;
        restoreSaved();
        const std::filesystem::path file = saved_.parent_path() / (saved_.filename().string() + "-trace-" + std::to_string(++runs_));
        {
            bootGame();
            auto driver = vessim::makeAutoplay("night");
            EXPECT_NE(driver, nullptr);
            if (!driver) return run;
            vessim::AutoplayOptions options;
            options.mode = "night";
            options.stage = stage;
            options.seed = seed;
            options.trace = file.string();
            EXPECT_TRUE(driver->start(options));
            for (int i = 0; i < 60 * 60 * 10 && !driver->finished(); ++i) frames(1);
            EXPECT_TRUE(driver->finished()) << engine::SceneManager::activeSceneName() << " " << [this] {
                std::string all;
                for (const std::string& line : h.logLines()) all += line + "\n";
                return all;
            }();
            run.result = nlohmann::json::parse(driver->resultLine());
            run.status = driver->status();
        }
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        run.trace = text.str();
        std::filesystem::remove(file);
        return run;
    }

    int runs_ = 0;
};

TEST_F(NightDriveTest, AStageOneNightEndsInOneResultAndTheSameSeedRepeatsItsTrace) {
    returningPlayer();
    const Run first = play(1, 7);
    ASSERT_EQ(first.status, 0) << first.result.dump();
    const std::string result = first.result.value("result", "");
    EXPECT_TRUE(result == "Win" || result == "Lose") << result;
    EXPECT_FALSE(first.result.contains("broken")) << first.result.dump();
    EXPECT_GT(first.result.value("monstersSpawned", 0), 0);
    EXPECT_NE(first.trace.find("\"event\":\"spawn\""), std::string::npos);
    EXPECT_NE(first.trace.find("\"event\":\"bed\""), std::string::npos) << "the user's survivor reached a bed";
    size_t results = 0;
    for (size_t at = first.trace.find("\"event\":\"result\""); at != std::string::npos;
         at = first.trace.find("\"event\":\"result\"", at + 1))
        ++results;
    EXPECT_EQ(results, 1u);

    const Run second = play(1, 7);
    EXPECT_EQ(second.result, first.result);
    EXPECT_EQ(second.trace, first.trace) << "the same seed gives the same night, event for event";
}

TEST_F(NightDriveTest, ThePathStickPullsStraightWithoutAGridAndLetsGoAtTheGoal) {
    auto* body = engine::GameObject::create("Body");
    PathJoystick stick(body->transform());
    EXPECT_FALSE(stick.hasGoal());
    EXPECT_EQ(stick.direction().x, 0.f);
    stick.goTo({3.f, 4.f});
    EXPECT_TRUE(stick.hasGoal());
    const engine::Vector2 pull = stick.direction();
    EXPECT_NEAR(pull.x, 0.6f, 1e-5f);
    EXPECT_NEAR(pull.y, 0.8f, 1e-5f);
    body->transform()->setPosition({3.f, 4.f - PathJoystick::REACH_DISTANCE / 2.f, 0.f});
    const engine::Vector2 there = stick.direction();
    EXPECT_EQ(there.x, 0.f);
    EXPECT_EQ(there.y, 0.f);
    EXPECT_FALSE(stick.hasGoal());
}

TEST_F(NightDriveTest, ThePathStickWalksAroundAWallOnTheGrid) {
    auto* service = engine::GameObject::create("Pathfinder")->addComponent<engine::Pathfinder>();
    engine::GridGraph& grid = service->addGraph(engine::GridGraph(10, 10, 1.f, {4.5f, 4.5f}));
    grid.addObstacleBox({4.5f, 2.5f}, {1.f, 5.f});  // a wall across x = 4.5 from y = 0 to 5
    service->scan();
    auto* body = engine::GameObject::create("Body");
    body->transform()->setPosition({2.f, 1.f, 0.f});
    PathJoystick stick(body->transform());
    stick.goTo({7.f, 1.f});
    frames(2);  // the answer comes on a later frame
    // Walk the stick's pull in small steps, as the survivor would move.
    for (int i = 0; i < 2000 && stick.hasGoal(); ++i) {
        const engine::Vector2 d = stick.direction();
        const engine::Vector3 p = body->transform()->position();
        body->transform()->setPosition({p.x + d.x * 0.05f, p.y + d.y * 0.05f, 0.f});
        ASSERT_FALSE(p.x > 4.2f && p.x < 4.8f && p.y < 4.8f) << "the walk went through the wall at " << p.x << ", " << p.y;
    }
    const engine::Vector3 end = body->transform()->position();
    EXPECT_NEAR(end.x, 7.f, 0.1f);
    EXPECT_NEAR(end.y, 1.f, 0.1f);
}

}  // namespace
