// An endless night on a table of three authored waves (30, 30 and 40 s): the waves at their
// seconds, then generated 20 s waves of monsters 1, 2 and 3 whose level grows every second wave; a
// clock step longer than a second skips none of them; the reward share; and the wave timer of the
// HUD with its emphasis, its warning banner and the buff window 5 s before every third wave, also
// when its once-a-second samples jump over the marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "../ui/WindowRequests.h"
#include "App/NightHud.h"
#include "Game/Night/Boss.h"
#include "Game/Night/Hud/UiDirectorEndlessTimer.h"
#include "Game/Night/VessimCitadelController.h"
#include "Kestrum/UI/UiBuild.h"
#include "Game/Night/Windows/PopupEndlessBuff.h"
#include "engine/core/Resources.h"
#include "support/Headless.h"

namespace {

namespace fs = std::filesystem;

// The authored waves' monsters: wave i brings monster i + 1 at level i + 1.
constexpr const char* TABLE = R"({"listWave": [
  {"duration": 30, "listBoss": [{"id": 1, "level": 1}]},
  {"duration": 30, "listBoss": [{"id": 2, "level": 2}]},
  {"duration": 40, "listBoss": [{"id": 3, "level": 3}]}],
  "listReward": [{"rewardType": "Gold", "amount": 300}]})";

// The seconds the waves of that table come at: authored 0, 30, 60, then every 20 s from 100.
int32_t dueSecond(int32_t index) { return index < 3 ? 30 * index : 100 + 20 * (index - 3); }

StageAssetNightEndless table(const std::vector<int32_t>& durations) {
    StageAssetNightEndless t;
    for (const int32_t d : durations) {
        WaveAsset w;
        w.duration = d;
        w.listBoss.emplace_back(7, 4);
        t.listWave.push_back(w);
    }
    return t;
}

// ---- the table of waves ----------------------------------------------------------------------------

struct WaveCase {
    int32_t index;
    bool authored;
    int32_t level;  // of a generated wave
};

TEST(EndlessWaveTable, AuthoredWavesFirstThenGeneratedOnesTwoPerLevelUpToForty) {
    const StageAssetNightEndless authored = table({30, 30, 40});
    const std::vector<WaveCase> cases{{0, true, 0},   {2, true, 0},    {3, false, 20},  {4, false, 20}, {5, false, 21},
                                      {6, false, 21}, {42, false, 39}, {43, false, 40}, {44, false, 40}, {500, false, 40}};
    for (const WaveCase& c : cases) {
        const WaveAsset w = VessimCitadelController::getWaveAssetEndlessMode(authored, c.index);
        if (c.authored) {
            EXPECT_EQ(w, authored.listWave[static_cast<size_t>(c.index)]) << c.index;
            continue;
        }
        EXPECT_EQ(w.duration, 20) << c.index;
        EXPECT_EQ(w.listBoss, (std::vector<WaveBoss>{{1, c.level}, {2, c.level}, {3, c.level}})) << c.index;
    }
    // The authored wave comes back as itself each time, untouched by the generated ones.
    EXPECT_EQ(VessimCitadelController::getWaveAssetEndlessMode(authored, 1).listBoss, (std::vector<WaveBoss>{{7, 4}}));
}

TEST(EndlessWaveTable, WithoutAuthoredWavesTheFirstWaveIsGenerated) {
    const WaveAsset first = VessimCitadelController::getWaveAssetEndlessMode(StageAssetNightEndless{}, 0);
    EXPECT_EQ(first.duration, 20);
    EXPECT_EQ(first.listBoss, (std::vector<WaveBoss>{{1, 20}, {2, 20}, {3, 20}}));
    EXPECT_EQ(VessimCitadelController::getWaveAssetEndlessMode(StageAssetNightEndless{}, 2).listBoss.front().level, 21);
}

// ---- a night on the table ----------------------------------------------------------------------------

struct Spawned {
    int32_t index;
    int32_t second;  // the night clock's whole second when it came
    std::vector<std::pair<int32_t, int32_t>> monsters;  // id, level
};

class EndlessNightTest : public vessim::test::HeadlessTest {
protected:
    void SetUp() override {
        assetRootBefore = engine::Resources::assetRoot();
        authorTable(TABLE);
        RunEntry::nightPlayMode = PlayMode::Endless;
        RunEntry::nightMapId = 1;
        RunEntry::nightMainPlayerId = 5;
        RunEntry::nightBotPlayerIds = {2, 3};  // what a survival night left: an endless one has none
        canvas = windowtest::placeGlobalCanvas();
    }
    void TearDown() override {
        engine::Time::setTimeScale(1.f);
        engine::Resources::setAssetRoot(assetRootBefore);
    }

    // An asset root of the test's own: the game's assets with `json` as the endless table.
    void authorTable(const std::string& json) {
        const fs::path root = h.dataDir() / "assets";
        const fs::path endless = root / "Map" / "Endless";
        fs::create_directories(endless);
        for (const auto& entry : fs::directory_iterator(assetRootBefore))
            if (entry.path().filename() != "Map") fs::create_symlink(fs::absolute(entry.path()), root / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(assetRootBefore / "Map"))
            if (entry.path().filename() != "Endless") fs::create_symlink(fs::absolute(entry.path()), root / "Map" / entry.path().filename());
        fs::create_symlink(fs::absolute(assetRootBefore / "Map" / "Endless" / "1.json"), endless / "1.json");
        std::ofstream(endless / "StageAssetNightEndless.json") << json;
        engine::Resources::setAssetRoot(root);
    }

    // The night, with every wave it spawns written down.
    VessimCitadelController* nightRecording() {
        night = engine::GameObject::create("Night")->addComponent<VessimCitadelController>();
        EXPECT_FALSE(night->isRefused());
        EXPECT_TRUE(RunEntry::nightBotPlayerIds.empty());
        VessimCitadelController* c = night;
        night->spawnCheck = [this, c] {
            const int32_t before = c->bossWaveIndex();
            const size_t alive = c->listBossAlive().size();
            c->checkEndlessWaves();
            for (int32_t i = before; i < c->bossWaveIndex(); ++i)
                spawned.push_back({i, static_cast<int32_t>(std::floor(c->elapsedTime())), {}});
            for (size_t b = alive; b < c->listBossAlive().size(); ++b)
                if (Boss* boss = c->listBossAlive()[b].get())
                    spawned.back().monsters.emplace_back(boss->bossAsset().id, boss->level());
        };
        return night;
    }

    void clockTo(float t) {
        for (int i = 0; i < 2000 * 60 && night->elapsedTime() < t; ++i) frames(1);
        ASSERT_GE(night->elapsedTime(), t);
    }

    // The live buff windows; each one found is written down and closed.
    void closeBuffWindows() {
        engine::Transform* root = CanvasGlobal::instanceTransform();
        if (!root) return;
        for (PopupEndlessBuff* w : root->gameObject()->getComponentsInChildren<PopupEndlessBuff>()) {
            if (w->gameObject()->isDestroying() || !w->gameObject()->activeInHierarchy()) continue;
            const bool seen = std::any_of(seenWindows.begin(), seenWindows.end(),
                                          [w](const engine::Ref<PopupEndlessBuff>& r) { return r.get() == w; });
            if (seen) continue;
            seenWindows.emplace_back(w);
            const int32_t remaining = night->nextWaveTime() - static_cast<int32_t>(std::floor(night->elapsedTime()));
            offers.emplace_back(night->bossWaveIndex(), remaining);
            w->Close();
        }
    }

    UiDirectorEndlessTimer* buildTimer() {
        engine::GameObject* hud = UiBuild::stretched("Hud", canvas->gameObject());
        vessim::buildEndlessHud(hud);
        engine::GameObject* go = engine::GameObject::find("EndlessTimer");
        return go ? go->getComponent<UiDirectorEndlessTimer>() : nullptr;
    }

    fs::path assetRootBefore;
    CanvasGlobal* canvas = nullptr;
    VessimCitadelController* night = nullptr;
    std::vector<Spawned> spawned;
    std::vector<engine::Ref<PopupEndlessBuff>> seenWindows;
    std::vector<std::pair<int32_t, int32_t>> offers;  // next wave index, seconds left, when a window opened
};

TEST_F(EndlessNightTest, WavesComeAtTheirSecondsThenGeneratedWavesOfThreeMonstersGrowingEverySecondWave) {
    nightRecording();
    clockTo(160.5f);
    ASSERT_EQ(spawned.size(), 7u) << "at 0, 30, 60, 100, 120, 140 and 160 s";
    for (const Spawned& s : spawned) EXPECT_EQ(s.second, dueSecond(s.index)) << "wave " << s.index;
    EXPECT_EQ(spawned[0].monsters, (std::vector<std::pair<int32_t, int32_t>>{{1, 1}}));
    EXPECT_EQ(spawned[2].monsters, (std::vector<std::pair<int32_t, int32_t>>{{3, 3}}));
    const std::vector<int32_t> generatedLevels{20, 20, 21, 21};
    for (size_t g = 0; g < generatedLevels.size(); ++g) {
        const int32_t level = generatedLevels[g];
        EXPECT_EQ(spawned[3 + g].monsters, (std::vector<std::pair<int32_t, int32_t>>{{1, level}, {2, level}, {3, level}}))
            << "generated wave " << g;
    }
    EXPECT_EQ(night->nextWaveTime(), 180);
    EXPECT_EQ(night->mapBossCounter().at(1).count, 5) << "the counters follow every wave";
    // Monsters still alive hold no wave back, and the night has no dawn.
    EXPECT_EQ(night->gameState(), GameStateVessim::Playing);
    EXPECT_NEAR(night->getCompletePercent(), night->elapsedTime() / 1200.f, 1e-6);
}

TEST_F(EndlessNightTest, AClockStepOfOneAndAHalfSecondsSkipsNoWaveAndTheShareStopsAtOne) {
    nightRecording();
    engine::Time::setTimeScale(90.f);  // 1.5 s of night per frame
    clockTo(400.f);
    const auto second = static_cast<int32_t>(std::floor(night->elapsedTime()));
    int32_t due = 0;
    while (dueSecond(due) <= second) ++due;
    ASSERT_EQ(static_cast<int32_t>(spawned.size()), due) << "every wave whose second has come";
    for (const Spawned& s : spawned) {
        EXPECT_EQ(s.index, &s - spawned.data());
        EXPECT_GE(s.second, dueSecond(s.index));
        EXPECT_LE(s.second, dueSecond(s.index) + 1) << "on the first clock step past its second";
        EXPECT_EQ(s.monsters.size(), s.index < 3 ? 1u : 3u);
    }
    night->spawnCheck = nullptr;
    clockTo(1250.f);
    EXPECT_FLOAT_EQ(night->getCompletePercent(), 1.f) << "a full share after 20 minutes";
}

// ---- the wave timer ------------------------------------------------------------------------------

TEST_F(EndlessNightTest, TheTimerEmphasisesBeforeEveryWaveAndFlagsEveryThirdWithTheBannerAndTheBuffWindow) {
    nightRecording();
    UiDirectorEndlessTimer* timer = buildTimer();
    ASSERT_NE(timer, nullptr);
    engine::CanvasGroup* banner = timer->bannerWarning.get();
    ASSERT_NE(banner, nullptr);
    frames(1);
    EXPECT_FLOAT_EQ(banner->alpha(), 0.f);
    float bannerBefore2 = 0.f, bannerBefore3 = 0.f, scaleBefore3 = 0.f;
    for (int i = 0; i < 2000 * 60 && night->elapsedTime() < 205.f; ++i) {
        frames(1);
        closeBuffWindows();
        const float t = night->elapsedTime();
        if (t > 50.f && t < 56.f) bannerBefore2 = std::max(bannerBefore2, banner->alpha());
        if (t > 88.f && t < 96.f) {
            bannerBefore3 = std::max(bannerBefore3, banner->alpha());
            scaleBefore3 = std::max(scaleBefore3, timer->transform()->localScale().x);
        }
    }
    EXPECT_FLOAT_EQ(bannerBefore2, 1.f) << "the banner before the third wave";
    EXPECT_FLOAT_EQ(bannerBefore3, 0.f) << "the fourth wave has none";
    EXPECT_NEAR(scaleBefore3, 2.f, 1e-3) << "but its emphasis";
    ASSERT_EQ(offers.size(), 3u);
    for (size_t k = 0; k < offers.size(); ++k) {
        EXPECT_EQ(offers[k].first, static_cast<int32_t>(2 + 3 * k)) << "before wave indices 2, 5 and 8";
        EXPECT_GE(offers[k].second, 4);
        EXPECT_LE(offers[k].second, 5);
    }
    EXPECT_EQ(timer->textWave->text(), std::to_string(night->bossWaveIndex()));
}

TEST_F(EndlessNightTest, SamplesThatJumpOverTheMarksStillOpenEachBuffWindowOnce) {
    nightRecording();
    buildTimer();
    engine::Time::setTimeScale(90.f);  // one sample a frame, 1.5 s of night apart
    for (int i = 0; i < 20000 && night->elapsedTime() < 205.f; ++i) {
        frames(1);
        closeBuffWindows();
    }
    std::vector<int32_t> waves;
    for (const auto& [wave, remaining] : offers) {
        waves.push_back(wave);
        EXPECT_LE(remaining, 5);
    }
    EXPECT_EQ(waves, (std::vector<int32_t>{2, 5, 8}));
}

TEST_F(EndlessNightTest, OutsideAnEndlessNightTheTimerAndItsBannerGo) {
    RunEntry::nightPlayMode = PlayMode::Suvival;
    engine::GameObject::create("Night")->addComponent<VessimCitadelController>();
    UiDirectorEndlessTimer* timer = buildTimer();
    ASSERT_NE(timer, nullptr);
    const engine::Ref<engine::GameObject> timerGo(timer->gameObject());
    const engine::Ref<engine::GameObject> bannerGo(timer->bannerWarning->gameObject());
    frames(2);
    EXPECT_FALSE(timerGo);
    EXPECT_FALSE(bannerGo);
}

}  // namespace
