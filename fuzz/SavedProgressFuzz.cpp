// Feeds damaged saved progress to the real start-up: each input is the whole prefs.json of a data
// directory; the engine boots on it, the game's content registers and the stores start up, then one
// scene chosen by the input's bytes (the home or a mode, through the same entry a tap uses) runs a
// few frames. The choice is a hash of the whole file, so across a run every scene is entered, while
// each input pays for one scene build only.
// After each input: no exception reached the engine, no balance rose by more than one run can pay,
// and every stored index the stores read lies inside its table.
//
// Seeds: fuzz/corpus/saved_progress (a returning player's save and the damages found so far).
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "Helper/CharacterHelperSvv.h"
#include "Game/Brakkan/TalentHelperSvv.h"
#include "Game/Brakkan/ThemeHelperSurvivor.h"
#include "Helper/TdLevelHelper.h"
#include "Helper/ClientUser.h"
#include "Helper/CrystalHelper.h"
#include "Helper/DiamondHelper.h"
#include "Helper/GameSetting.h"
#include "Helper/GoldHelper.h"
#include "Helper/HelperConstants.h"
#include "Helper/NicknameRule.h"
#include "Helper/OnlineTimeHelper.h"
#include "Helper/PersistenceAsset.h"
#include "Helper/StageHelper.h"
#include "Helper/SurvivalPassHelper.h"
#include "Helper/SvvDifficultyHelper.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/Utility/InitScript.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "engine/core/Core.h"

namespace fs = std::filesystem;

namespace {

// Far above what one run, one claim or one day of rewards pays, far below a damaged balance.
constexpr int64_t kMostOneRunPays = 1000000;

fs::path dataDir() {
    static const fs::path d = [] {
        const fs::path p = fs::temp_directory_path() / ("vessim-fuzz-prefs-" + std::to_string(::getpid()));
        fs::remove_all(p);
        fs::create_directories(p);
        engine::Log::setEnabled(false);
        engine::Log::setQuietNotices(true);
        return p;
    }();
    return d;
}

void boot() { fuzzsupport::bootGame(dataDir(), VESSIM_DEFAULT_ASSET_DIR); }

void ticks(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::tick();
}

// The balance the damaged file holds under `key`, as its store may read it (0 when it holds none).
int64_t storedBalance(const nlohmann::json& values, const std::string& key) {
    if (!values.is_object() || !values.contains(key)) return 0;
    const nlohmann::json& e = values.at(key);
    if (!e.is_object() || !e.contains("int") || !e.at("int").is_number_integer()) return 0;
    const int64_t v = e.at("int").get<int64_t>();
    return v < 0 ? 0 : v > INT_MAX ? 0 : v;
}

const char* const kModes[] = {SceneHelper::SCENE_GAME_NIGHT, SceneHelper::SCENE_GAME_DAY, SceneHelper::SCENE_TOWER_DEFENSE,
                              SceneHelper::SCENE_SURVIVOR};

// 0 for the home, else one past the index of the mode in kModes: an FNV-1a hash of the input, so a
// change anywhere in the file may move it to another scene.
size_t sceneOf(const uint8_t* data, size_t size) {
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 16777619u;
    return h % (std::size(kModes) + 1);
}

void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "saved progress: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path dir = dataDir();
    for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
    fuzzsupport::writeAll(dir / "prefs.json", data, size);
    const nlohmann::json parsed = nlohmann::json::parse(data, data + size, nullptr, false);
    const nlohmann::json values = parsed.is_object() && parsed.contains("values") ? parsed.at("values") : nlohmann::json();

    engine::Log::resetCounts();
    boot();
    engine::Resources::instantiate(std::string(UiConstants::PATH_CANVAS_GLOBAL));
    engine::GameObject::create("InitScript")->addComponent<InitScript>();
    ticks(3);
    const size_t scene = sceneOf(data, size);
    if (scene == 0) {
        if (engine::SceneManager::loadSceneNow(SceneHelper::SCENE_HOME)) ticks(5);
    } else {
        SceneHelper::loadScene(kModes[scene - 1]);
        ticks(10);
    }

    check(engine::Log::exceptionCount() == 0, "an exception reached the engine");
    check(int64_t{GoldHelper::value()} - storedBalance(values, GoldHelper::key()) <= kMostOneRunPays, "gold rose past a run's pay");
    check(int64_t{DiamondHelper::value()} - storedBalance(values, DiamondHelper::key()) <= kMostOneRunPays,
          "diamonds rose past a run's pay");
    check(int64_t{CrystalHelper::value()} - storedBalance(values, CrystalHelper::key()) <= kMostOneRunPays,
          "crystals rose past a run's pay");
    check(GoldHelper::value() >= 0 && DiamondHelper::value() >= 0 && CrystalHelper::value() >= 0, "a balance is negative");
    const auto lastTier = static_cast<int32_t>(PersistenceAsset::instance().listSurvivalPass.size()) - 1;
    for (int32_t claimed : {SurvivalPassHelper::lastClaimedPassFreeIndex(), SurvivalPassHelper::lastClaimedPassVipIndex(),
                            SurvivalPassHelper::lastClaimedPassPremiumIndex()})
        check(claimed >= -1 && claimed <= lastTier, "a claimed pass level lies outside the pass");
    check(SurvivalPassHelper::spentStamina() >= 0, "the pass's spent stamina is negative");
    check(OnlineTimeHelper::getSignedDay() >= 0 && OnlineTimeHelper::getSignedDay() < INT_MAX, "the signed day lies outside its count");
    // One past the last level: the last was won.
    check(SvvDifficultyHelper::reached() >= 1 && SvvDifficultyHelper::reached() <= SvvDifficultyHelper::MAX_LEVEL + 1,
          "the survivor difficulty lies outside its levels");
    check(TdLevelHelper::reached() >= 1 && TdLevelHelper::reached() <= TdLevelHelper::MAX_LEVEL + 1,
          "the tower-defence level lies outside its levels");
    for (const UpgradeSingleTypeAsset& track : TalentHelperSvv::listTalentSvv()) {
        const int32_t next = TalentHelperSvv::getNextTalentIndex(track.type);
        check(next >= 0 && next <= static_cast<int32_t>(track.listStep.size()), "a survivor talent lies outside its steps");
    }
    check(CharacterHelperSvv::getPlayerInfo(CharacterHelperSvv::currentPlayerId()) != nullptr, "the survivor hero is none of the roster");
    check(ThemeHelperSurvivor::currentThemeId() >= 0, "the survivor theme id is negative");
    if (const ClientUser* user = ClientUser::mainUser())
        check(user->userName == HelperText::DEFAULT_USER_NAME || NicknameRule::isValid(user->userName), "the player's name breaks the name rule");
    check(StageHelper::getReachedIndex(GameMode::Day) >= 0 && StageHelper::getReachedIndex(GameMode::Night) >= 0,
          "a reached stage is negative");
    check(GameSetting::soundFx() >= 0.f && GameSetting::soundFx() <= 1.f && GameSetting::music() >= 0.f && GameSetting::music() <= 1.f,
          "a volume lies outside 0..1");
    engine::Engine::shutdown();
    return 0;
}
