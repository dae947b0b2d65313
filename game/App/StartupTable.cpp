// The start-up table: the stores the root object loads, in their order, and the steps that need a
// store (the engine settings, the online-time clock, the third-party start-up). It stands with the
// scenes because it names every store and mode store it starts; the root object itself stays a
// service that the stores may reach.
#include "Kestrum/Utility/InitScript.h"

#include "Helper/CharacterHelperSvv.h"
#include "Game/Brakkan/TalentHelperSvv.h"
#include "Game/Brakkan/ThemeHelperSurvivor.h"
#include "Helper/TdLevelHelper.h"
#include "Helper/AchievementHelper.h"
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
#include "Helper/LevelHelperSvv.h"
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
#include "Helper/SvvDifficultyHelper.h"
#include "Helper/WorkshopHelper.h"
#include "Kestrum/Ad/AdManager.h"
#include "engine/tween/Tween.h"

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
