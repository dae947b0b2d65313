// The automated night player: a whole survival night played headless from the loading screen
// through the ready window to its result and back home, the result line it prints, and the event
// trace that the same seed repeats byte for byte; the first start's night played by the same
// player inside the home driver. Also the path-following stick it steers the user's survivor with.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Autoplay/Autoplay.h"
#include "App/GameContent.h"
#include "App/TutorialTemplates.h"
#include "Game/Night/PathJoystick.h"
#include "Game/Night/Player.h"
#include "native/perlix/PerlixStandIn.h"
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

// The events of a trace, by name, in their order.
std::vector<std::string> eventNames(const std::string& trace) {
    std::vector<std::string> names;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) names.push_back(nlohmann::json::parse(line).value("event", ""));
    return names;
}

long indexOf(const std::vector<std::string>& names, const std::string& name) {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<long>(i);
    return -1;
}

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
    // The bots are traced too: each one's bed, and its gold per minute of night clock.
    const std::vector<std::string> all = eventNames(first.trace);
    const auto count = [&all](const std::string& name) { return std::count(all.begin(), all.end(), name); };
    EXPECT_EQ(count("botBed"), 3) << "stage 1's three bots each lie down once";
    EXPECT_GE(count("botIncome"), 3) << "a minute's income for each bot in bed";
    size_t results = 0;
    for (size_t at = first.trace.find("\"event\":\"result\""); at != std::string::npos;
         at = first.trace.find("\"event\":\"result\"", at + 1))
        ++results;
    EXPECT_EQ(results, 1u);

    // The path a person takes: the start, the lent hero declined, ready, the night, its result, the
    // confirm, and home; nothing of the night before ready, nothing after home.
    EXPECT_TRUE(first.result.value("home", false)) << first.result.dump();
    const std::vector<std::string> names = eventNames(first.trace);
    ASSERT_GE(names.size(), 6u);
    EXPECT_EQ(names[0], "start");
    EXPECT_EQ(names[1], "tryHero");
    EXPECT_EQ(names[2], "ready");
    const long resultAt = indexOf(names, "result");
    EXPECT_GT(resultAt, 2);
    EXPECT_EQ(indexOf(names, "confirm"), static_cast<long>(names.size()) - 2);
    EXPECT_EQ(names.back(), "home");
    EXPECT_LT(resultAt, indexOf(names, "confirm"));

    const Run second = play(1, 7);
    EXPECT_EQ(second.result, first.result);
    EXPECT_EQ(second.trace, first.trace) << "the same seed gives the same night, event for event";
}

// A new player's first start in one run of the home driver: the story enters night 1, which the
// night player plays to its result and home, where the first visit's windows are answered. A time
// cap too short for the night ends the run at the night's start instead, short of home: that run
// fails and says why.
TEST_F(NightDriveTest, TheFirstStartPlaysItsNightHomeInOneRunWhenItsCapHoldsTheNight) {
    struct Case {
        std::optional<float> cap;
        bool playsNight;
    };
    for (const Case& c : {Case{std::nullopt, true}, Case{90.f, false}}) {
        SCOPED_TRACE(c.cap ? "a cap of " + std::to_string(*c.cap) + " s" : std::string("no cap"));
        engine::Engine::shutdown();
        for (const auto& entry : std::filesystem::directory_iterator(h.dataDir())) std::filesystem::remove_all(entry.path());
        h.boot();
        bootGame();
        auto home = vessim::makeAutoplay("home");
        ASSERT_NE(home, nullptr);
        vessim::AutoplayOptions options;
        options.mode = "home";
        options.seconds = c.cap;
        ASSERT_TRUE(home->start(options));
        for (int i = 0; i < 60 * 60 * 10 && !home->finished(); ++i) frames(1);
        ASSERT_TRUE(home->finished()) << engine::SceneManager::activeSceneName();
        const nlohmann::json line = nlohmann::json::parse(home->resultLine());
        EXPECT_EQ(home->status(), c.playsNight ? 0 : 1) << line.dump();
        EXPECT_TRUE(line.value("storyShown", false));
        EXPECT_TRUE(line.value("enteredNight", false));
        EXPECT_FALSE(line.contains("nightBroken")) << line.dump();
        if (!c.playsNight) {
            EXPECT_EQ(line.value("night", ""), "None");
            EXPECT_FALSE(line.value("home", true));
            EXPECT_EQ(engine::SceneManager::activeSceneName(), "GameNight");
            const std::vector<std::string> broken = line.value("broken", std::vector<std::string>{});
            ASSERT_EQ(broken.size(), 1u) << line.dump();
            EXPECT_EQ(broken[0].rfind("not home: the run's time cap of 90 s leaves less than the ", 0), 0u) << broken[0];
            EXPECT_NE(broken[0].find("without --seconds"), std::string::npos) << broken[0];
            continue;
        }
        const std::string night = line.value("night", "");
        ASSERT_TRUE(night == "Win" || night == "Lose") << line.dump();
        EXPECT_EQ(line.value("reachedStage", 0), night == "Win" ? 2 : 1);
        EXPECT_TRUE(line.value("home", false));
        EXPECT_TRUE(line.value("nickname", false)) << "the first visit's name window came after the night";
        EXPECT_TRUE(line.value("tutorial", false));
        EXPECT_EQ(line.value("page", -1), 2);
        EXPECT_EQ(line.value("nightTutorialTaps", 0), static_cast<int>(TutorialTemplates::night().stepTerms.size()))
            << "the first night's overlay was tapped through, caption by caption";
    }
}

// The night player presses the props on the HUD, as a person does: the shield's button asks for
// its ad first, so a shield press holds the door only when the ad pays out.
TEST_F(NightDriveTest, TheShieldIsPressedOnTheHudAndHoldsOnlyWhenItsAdPaysOut) {
    using vessim::native::PerlixStandIn;
    using vessim::native::ShowScript;
    returningPlayer();
    struct Sample {
        int presses = 0;
        bool shielded = false;  // the shield's cooldown ran after a press
    };
    const auto night = [this](uint64_t seed) {
        Sample sample;
        restoreSaved();
        bootGame();
        auto driver = vessim::makeAutoplay("night");
        if (!driver) return sample;
        vessim::AutoplayOptions options;
        options.mode = "night";
        options.stage = 10;
        options.seed = seed;
        const std::filesystem::path file = saved_.string() + "-props";
        options.trace = file.string();
        if (!driver->start(options)) return sample;
        for (int i = 0; i < 60 * 60 * 10 && !driver->finished(); ++i) {
            frames(1);
            const Player* user = Player::main();
            if (sample.presses > 0 && user && user->propShieldCooldownTime > 0.f) sample.shielded = true;
            if (sample.presses == 0 && user && user->propShieldCooldownTime > 0.f) ADD_FAILURE() << "a shield before any press";
            std::ifstream in(file);
            std::stringstream text;
            text << in.rdbuf();
            const std::string trace = text.str();
            int presses = 0;
            for (size_t at = trace.find("\"prop\":\"shield\""); at != std::string::npos; at = trace.find("\"prop\":\"shield\"", at + 1))
                ++presses;
            sample.presses = presses;
        }
        std::filesystem::remove(file);
        return sample;
    };
    // A night hard enough that the user's door falls below a fifth.
    uint64_t seed = 0;
    for (uint64_t s = 1; s <= 12 && !seed; ++s)
        if (night(s).presses > 0) seed = s;
    ASSERT_NE(seed, 0u) << "no stage 10 night of 12 seeds pressed the shield";
    for (const ShowScript script : {ShowScript::RewardThenClose, ShowScript::CloseOnly}) {
        const bool pays = script == ShowScript::RewardThenClose;
        SCOPED_TRACE(pays ? "the ad pays out" : "the ad is closed early");
        PerlixStandIn::setShowScript(vessim::native::AdKind::Rewarded, script);
        const Sample sample = night(seed);
        EXPECT_GT(sample.presses, 0);
        EXPECT_EQ(sample.shielded, pays);
    }
    PerlixStandIn::reset();
}

// A run the program's frame or time cap ends exits with 1: its result line says so in "broken"
// (the first start's run also that it is not home).
TEST_F(NightDriveTest, ARunEndedByTheCapSaysWhyInBroken) {
    returningPlayer();
    struct Case {
        const char* mode;
        const char* says;
    };
    for (const Case& c : {Case{"home", "not home: the run's frame or time cap came first"},
                          Case{"night", "the run's frame or time cap came first"},
                          Case{"endless", "the run's frame or time cap came first"},
                          Case{"reaper", "the run's frame or time cap came first"}}) {
        SCOPED_TRACE(c.mode);
        restoreSaved();
        bootGame();
        auto driver = vessim::makeAutoplay(c.mode);
        ASSERT_NE(driver, nullptr);
        vessim::AutoplayOptions options;
        options.mode = c.mode;
        ASSERT_TRUE(driver->start(options));
        frames(30);  // the cap comes while the run is still loading
        ASSERT_FALSE(driver->finished());
        const nlohmann::json line = nlohmann::json::parse(driver->resultLine());
        ASSERT_TRUE(line.contains("broken")) << line.dump();
        const std::vector<std::string> broken = line["broken"].get<std::vector<std::string>>();
        ASSERT_FALSE(broken.empty());
        EXPECT_NE(broken.back().find(c.says), std::string::npos) << broken.back();
    }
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
