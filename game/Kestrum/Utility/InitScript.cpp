#include "Kestrum/Utility/InitScript.h"

#include <exception>

#include "Game/Brakkan/CharacterHelperSvv.h"
#include "Game/Brakkan/TalentHelperSvv.h"
#include "Game/Brakkan/ThemeHelperSurvivor.h"
#include "Game/TowerDefense/TdLevelHelper.h"
#include "Helper/AchievementHelper.h"
#include "Helper/LevelHelperSvv.h"
#include "Helper/SvvDifficultyHelper.h"
#include "Helper/BiscuitHelper.h"
#include "Helper/BossHelper.h"
#include "Helper/BossPieceHelper.h"
#include "Helper/CharacterHelperTd.h"
#include "Helper/ClientUser.h"
#include "Helper/CrystalHelper.h"
#include "Helper/Device.h"
#include "Helper/DiamondHelper.h"
#include "Helper/FirebaseHelper.h"
#include "Helper/FreeAdTicketHelper.h"
#include "Helper/GameSetting.h"
#include "Helper/GameplayHelper.h"
#include "Helper/GearHelper.h"
#include "Helper/GemHelper.h"
#include "Helper/GemSupplyBoxHelper.h"
#include "Helper/GoldHelper.h"
#include "Helper/HeroHelper.h"
#include "Helper/LanguageHelper.h"
#include "Helper/MagicBookHelper.h"
#include "Helper/OnlineTimeHelper.h"
#include "Helper/ProductPackageHelper.h"
#include "Helper/RampartHelper.h"
#include "Helper/RatingHelper.h"
#include "Helper/RefiningStoneHelper.h"
#include "Helper/RewardJournal.h"
#include "Helper/SoulStoneHelper.h"
#include "Helper/StageHelper.h"
#include "Helper/StaminaHelper.h"
#include "Helper/StoreStartup.h"
#include "Helper/SurvivalPassHelper.h"
#include "Helper/WorkshopHelper.h"
#include "Kestrum/Ad/AdManager.h"
#include "PerlixSDK/PerlixSDK.h"
#include "engine/tween/Tween.h"

engine::Ref<InitScript> InitScript::instance_;

void InitScript::awake() {
    if (InitScript* current = instance_.get()) {
        // The first scene was loaded again: the running root stays, this copy goes.
        if (current != this) engine::destroy(gameObject());
        return;
    }
    // Set before the stores load: several of them schedule delayed calls that run on this instance.
    instance_ = this;
    engine::dontDestroyOnLoad(gameObject());
    applyEngineSettings();
    initHelpers();
    startRoutine(thirdPartiesInitialize());
    startRoutine(recordOnlineTimeEveryMinute());
}

void InitScript::onApplicationQuit() {
    if (instance_.get() == this) OnlineTimeHelper::recordOnlineTime();
}

engine::Routine InitScript::recordOnlineTimeEveryMinute() {
    auto wait = engine::seconds(OnlineTimeHelper::RECORD_INTERVAL_SECONDS);
    while (true) {
        co_await wait;
        OnlineTimeHelper::recordOnlineTime();
    }
}

void InitScript::applyEngineSettings() {
    engine::Application::setTargetFrameRate(60);
    engine::Application::setScreenNeverSleeps(true);
    engine::Tween::setCapacity(1000, 200);
    Device::setScreenOrientation(Device::designedOrientation);
    engine::Log::setEnabled(false);
}

std::vector<InitScript::InitStep> InitScript::helperInitSteps() {
    // The order carries dependencies: the game-wide helper reads the hero, the selected mode and the
    // inlaid gems loaded before it; gear reads the gem buff the game-wide helper builds.
    // Each store joins this list, at its place, once it exists.
    return {
        {"GameSetting", [] { GameSetting::init(); }},
        {"HeroHelper", [] { HeroHelper::init(); }},
        {"BossHelper", [] { BossHelper::init(); }},
        {"BossPieceHelper", [] { BossPieceHelper::init(); }},
        {"FreeAdTicketHelper", [] { FreeAdTicketHelper::init(); }},
        {"SoulStoneHelper", [] { SoulStoneHelper::init(); }},
        // Loaded with the other currency stores although nothing grants them yet.
        {"BiscuitHelper", [] { BiscuitHelper::init(); }},
        {"RefiningStoneHelper", [] { RefiningStoneHelper::init(); }},
        // Not in the start-up table, but the tower-defence lobby reads the selected character.
        {"CharacterHelperTd", [] { CharacterHelperTd::init(); }},
        // Neither is in the start-up table, but without them a talent bought after a restart writes over
        // the stored count and the selected survivor-style hero reads as none.
        {"CharacterHelperSvv", [] { CharacterHelperSvv::init(); }},
        {"TalentHelperSvv", [] { TalentHelperSvv::init(); }},
        {"TdLevelHelper", [] { TdLevelHelper::init(); }},
        {"ThemeHelperSurvivor", [] { ThemeHelperSurvivor::init(); }},
        {"LevelHelperSvv", [] { LevelHelperSvv::initLevel(); }},
        {"SvvDifficultyHelper", [] { SvvDifficultyHelper::init(); }},
        {"LanguageHelper", [] { LanguageHelper::init(); }},
        {"RatingHelper", [] { RatingHelper::init(); }},
        {"StageHelper", [] { StageHelper::init(); }},
        {"GemHelper", [] { GemHelper::init(); }},
        {"DiamondHelper", [] { DiamondHelper::init(); }},
        {"GoldHelper", [] { GoldHelper::init(); }},
        {"CrystalHelper", [] { CrystalHelper::init(); }},
        {"StaminaHelper", [] { StaminaHelper::init(); }},
        {"ProductPackageHelper", [] { ProductPackageHelper::init(); }},
        {"GameplayHelper", [] { GameplayHelper::init(); }},
        {"GemSupplyBoxHelper", [] { GemSupplyBoxHelper::init(); }},
        {"GearHelper", [] { GearHelper::init(); }},
        {"MagicBookHelper", [] { MagicBookHelper::init(); }},
        {"RampartHelper", [] { RampartHelper::init(); }},
        {"WorkshopHelper", [] { WorkshopHelper::init(); }},
        {"AchievementHelper", [] { AchievementHelper::init(); }},
        {"AdManager", [] { if (auto ads = AdManager::instance()) ads->startupInit(); }},
        {"ClientUser", [] { ClientUser::init(); }},
        {"SurvivalPassHelper", [] { SurvivalPassHelper::init(); }},
        // A result cut off while it was being credited is finished last, once every store it
        // credits has loaded.
        {"RewardJournal", [] { RewardJournal::finishPending(); }},
    };
}

void InitScript::initHelpers() {
    StoreStartup::begin();
    for (const InitStep& step : helperInitSteps()) {
        // A store may use itself in its own step.
        if (step.name) StoreStartup::markLoaded(step.name);
        runGuardedSteps({step}, "store init");
    }
    StoreStartup::end();
}

int InitScript::runGuardedSteps(const std::vector<InitStep>& steps, const char* phase) {
    int failed = 0;
    for (const InitStep& step : steps) {
        if (!step.run) continue;
        const std::string name = step.name ? step.name : "?";
        // The trace of the start-up, for whoever turns the log on.
        engine::Log::info(std::string(phase) + ": " + name);
        if (!engine::Engine::guarded(phase, name, step.run)) ++failed;
    }
    return failed;
}

engine::Routine InitScript::thirdPartiesInitialize() {
    const std::vector<InitStep> steps = {
        {"registerSdkListeners", [this] { registerSdkListeners(); }},
        {"initAnalytics", [] { FirebaseHelper::init(); }},
        {"empty", [] {}},
    };
    for (const InitStep& step : steps) {
        co_await engine::nextFrame();
        runGuardedSteps({step}, "start-up step");
    }
}

void InitScript::registerSdkListeners() {
    PerlixSDK* sdk = PerlixSDK::instance().get();
    if (!sdk) {
        engine::Log::warning("start-up: the publisher SDK front is not available; no attribution listener registered");
        return;
    }
    engine::Ref<InitScript> self(this);
    sdk->SetAttributionInfoListener([self](const std::optional<AttributionInfo>& info) {
        if (self && info) self->AttationInfoCallback(*info);
    });
    sdk->setInitSuccessDelegate([](const std::optional<InitSuccessResult>& result) {
        engine::Log::info(std::string("start-up: the publisher SDK answered its start-up") +
                          (result && result->isSuccess ? "" : ", without success"));
    });
}

void InitScript::AttationInfoCallback(const AttributionInfo& /*info*/) {}
