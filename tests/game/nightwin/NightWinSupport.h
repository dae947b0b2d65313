#pragma once
// What the tests of a night's own windows share: the home-screen window fixture (start-up root,
// both canvases, toasts, taps through bound actions) with a session record and a database of
// three monsters and three heroes, an asset root of the test's own where a night stage can be
// authored, and a night underway on the real stage records.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Records/SoulReaperAsset.h"
#include "Game/Night/VessimCitadelController.h"
#include "Helper/HeroHelper.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "game/popups/PopupsTestSupport.h"

namespace nightwin {

namespace fs = std::filesystem;

// Presses the active, interactable button at `path` below `root` as a tap would; false when
// there is none.
inline bool press(const engine::Component* root, std::string_view path) {
    engine::Transform* t = root ? root->transform()->find(path) : nullptr;
    auto* button = t ? t->gameObject()->getComponent<engine::Button>() : nullptr;
    if (!button || !button->gameObject()->activeInHierarchy() || !button->isInteractable()) return false;
    button->onClick().emit();
    return true;
}

// The live window of class W under the global canvas (the newest), or none.
template <class W>
W* liveWindow() {
    engine::Transform* canvas = CanvasGlobal::instanceTransform();
    if (!canvas) return nullptr;
    const auto all = canvas->gameObject()->getComponentsInChildren<W>();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (!(*it)->gameObject()->isDestroying() && (*it)->gameObject()->activeInHierarchy()) return *it;
    return nullptr;
}
template <class W>
int liveWindows() {
    engine::Transform* canvas = CanvasGlobal::instanceTransform();
    if (!canvas) return 0;
    int n = 0;
    for (W* w : canvas->gameObject()->getComponentsInChildren<W>())
        n += !w->gameObject()->isDestroying() && w->gameObject()->activeInHierarchy();
    return n;
}

inline HeroAsset hero(int32_t id) {
    HeroAsset h;
    h.id = id;
    h.displayName = "hero_name_" + std::to_string(id);
    return h;
}

inline SoulReaperAsset monster(int32_t id) {
    SoulReaperAsset m;
    m.id = id;
    m.displayName = "Monster " + std::to_string(id);
    m.roleplayCost = 20 + 10 * id;  // as the shipped monsters, each has a price in soul stones
    return m;
}

// A night stage record: monsters due 20 s apart from `firstTime`, the given length and rewards (JSON list).
inline std::string stageJson(const std::vector<int32_t>& timers, int32_t playerCount, int32_t duration,
                             const std::string& rewards, int32_t firstTime = 20) {
    std::string out = "{\"duration\": " + std::to_string(duration) + ", \"maxAiLevel\": 1, \"playerCount\": " +
                      std::to_string(playerCount) + ", \"listBossTimer\": [";
    for (size_t i = 0; i < timers.size(); ++i)
        out += (i ? ", " : "") + std::string("{\"bossId\": ") + std::to_string(timers[i]) + ", \"time\": " +
               std::to_string(firstTime + 20 * static_cast<int32_t>(i)) + "}";
    return out + "], \"listReward\": " + rewards + "}";
}

// Points the asset root at one of the test's own under `dataDir`: the game's assets from `gameRoot`,
// with `stage` as night map 1.
inline void useStage(const fs::path& dataDir, const fs::path& gameRoot, const std::string& stage) {
    const fs::path root = dataDir / "assets";
    fs::create_directories(root / "StageAssetNight");
    for (const auto& entry : fs::directory_iterator(gameRoot)) {
        const fs::path link = root / entry.path().filename();
        if (entry.path().filename() == "StageAssetNight" || fs::exists(link)) continue;
        fs::create_symlink(fs::absolute(entry.path()), link);
    }
    std::ofstream(root / "StageAssetNight" / "1.json") << stage;
    engine::Resources::setAssetRoot(root);
}

class NightWindowsTest : public popuptest::PopupsTest {
protected:
    void SetUp() override {
        assetRootBefore = engine::Resources::assetRoot();
        popuptest::PopupsTest::SetUp();
        for (int32_t id : {1, 2, 3}) database->listSoulReaper.push_back(monster(id));
        for (int32_t id : heroIds) database->listHero.push_back(hero(id));
        RunEntry::nightPlayMode = PlayMode::Suvival;
        RunEntry::nightMapId = 1;
        RunEntry::nightMainPlayerId = 0;
        RunEntry::nightBotPlayerIds.clear();
        placeSession();
    }
    void TearDown() override { engine::Resources::setAssetRoot(assetRootBefore); }

    void placeSession() {
        session = engine::GameObject::create("Session")->addComponent<SessionRecorder>();
        engine::dontDestroyOnLoad(session->gameObject());
    }
    void restartAll() {
        restartGame();
        placeSession();
    }

    // map 1: a night of `timers` (monster ids) and `playerCount` survivors.
    void authorStage(const std::vector<int32_t>& timers, int32_t playerCount) {
        useStage(h.dataDir(), assetRootBefore, stageJson(timers, playerCount, 300, R"([{"rewardType": "Gold", "amount": 300}])"));
    }

    std::vector<int32_t> heroIds{5, 2, 3};
    SessionRecorder* session = nullptr;
    fs::path assetRootBefore;
};

}  // namespace nightwin
