/*
 * Runs one night from loading its map to its frame loop. awake publishes the controller and loads
 * the map for the play mode, or refuses the run and heads home; start then resets the state, waits
 * a frame and any meta feature, and places monsters and survivors. From there lifetimeLoop owns
 * the night clock: each unpaused frame it advances the time, emits the frame event and runs the
 * spawn check. Other classes reach this state through the static instance, and pausing is one flag
 * that the loop and all timed waits share. The entry values in RunEntry must be set before awake
 * reads them.
 */
#include "Game/Night/VessimCitadelController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Game/Night/AssetHolderVc.h"
#include "Game/Night/Boss.h"
#include "Game/Night/BossTemplates.h"
#include "Game/Night/ReaperDoorGuard.h"
#include "Game/Night/NightMapBuilder.h"
#include "Game/Night/ReaperMap.h"
#include "Game/Night/VessimMap.h"
#include "Game/Night/Player.h"
#include "Game/Night/VessimCitadelSettings.h"
#include "Helper/AnalyticHelper.h"
#include "Helper/LocalizationHelper.h"
#include "Helper/BossHelper.h"
#include "Helper/GameMode.h"
#include "Helper/HeroHelper.h"
#include "Helper/StageHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/ModeControllers.h"
#include "Kestrum/Utility/ObjectFollower2D.h"
#include "Helper/NightRecordLoader.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Meta/MetaServices.h"
#include "Kestrum/UI/ItemCurveTransition.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/path/Pathfinder.h"
#include "engine/tween/Tween.h"
#include "engine/render/Camera.h"

namespace {

// The fade back home of a refused night, as the scenes' own way home.
constexpr float HOME_FADE_IN = 1.2f;
constexpr float HOME_STAY = 0.5f;
constexpr float HOME_FADE_OUT = 0.3f;
// The survivors a test reaper night hunts.
constexpr int32_t TEST_REAPER_BOTS = 9;

// `count` computer-driven survivors, each a random hero.
void fillRandomBots(int32_t count) {
    // The list is replaced, not extended, so a second call leaves no bots of the first. A count of
    // zero or less simply leaves it empty.
    RunEntry::nightBotPlayerIds.clear();
    for (int32_t i = 0; i < count; ++i) RunEntry::nightBotPlayerIds.push_back(HeroHelper::getRandomPlayerId());
}

// A monster of that template at one of the map's recovery spots, drawn at random (the origin on a
// map without one); none, and nothing left behind, when the template holds no monster.
Boss* placeMonster(const std::string& prefab, const VessimMap* map) {
    engine::Vector3 position{0.f, 0.f, 0.f};
    if (map && !map->listHpRecoverySpot.empty()) {
        const auto& spots = map->listHpRecoverySpot;
        const auto pick = static_cast<size_t>(engine::Random::range(0, static_cast<int>(spots.size())));
        // A drawn spot whose transform is gone leaves the position at the origin.
        if (spots[pick]) position = spots[pick]->position();
    }
    engine::GameObject* go = engine::Resources::instantiate(prefab, position);
    Boss* boss = go ? go->getComponent<Boss>() : nullptr;
    if (!boss) {
        engine::Log::error("the monster template " + prefab + " holds no monster");
        if (go) engine::destroy(go);
    }
    return boss;
}

}  // namespace

VessimCitadelController::VessimCitadelController() : VessimCitadelController(VessimCitadelSettings{}) {}

VessimCitadelController::VessimCitadelController(const VessimCitadelSettings& settings)
    : settings_(std::make_unique<VessimCitadelSettings>(settings)) {
    // The mode is looked up on each call, because the constructor runs before awake and loadMap
    // may still change it. A reaper night lands in checkBossSpawning, which returns at once for
    // it.
    spawnCheck = [this] { isModeEndless() ? checkEndlessWaves() : checkBossSpawning(); };
    fxVineLockingOption_.duration = VINE_LOCKING_FLIGHT_SECONDS;
    fxVineLockingOption_.destroyDelay = -1.f;
    fxVineLockingOption_.maxTiltAngle = 0.f;
    fxVineLockingOption_.ease = engine::Ease::OutQuad;
    fxVineLockingOption_.onItemSpawned = [](ItemCurveTransition* item) {
        if (!item) return;
        engine::Transform* t = item->transform();
        // The marker starts at zero size, so it appears to grow while it flies.
        t->setLocalScale({0.f, 0.f, 0.f});
        engine::Tween::scale(t, 1.f, VINE_LOCKING_GROW_SECONDS);
    };
}

VessimCitadelController::~VessimCitadelController() = default;

// ---- the night clock as the timed effects read it -------------------------------------------------

const TcGetter<float>& VessimCitadelController::timeGetter() {
    // The getter is built once but looks up the instance on each call, so a holder can keep it
    // across nights. Without a controller it reads 0.
    static const TcGetter<float> getter = [] {
        const VessimCitadelController* night = instance();
        return night ? night->elapsedTime() : 0.f;
    };
    return getter;
}

const TcGetter<float>& VessimCitadelController::deltaTimeGetter() {
    static const TcGetter<float> getter = [] {
        const VessimCitadelController* night = instance();
        return night ? night->deltaTime() : 0.f;
    };
    return getter;
}

// At 12.5 s on the night clock an offset of 3 gives 15.5, a deadline that a pause pushes back
// along with the clock.
float VessimCitadelController::getTimeWithOffset(float offset) { return timeGetter()() + offset; }

// ---- creation -------------------------------------------------------------------------------------

void VessimCitadelController::applyEntryDefaults() {
    if (RunEntry::nightMainPlayerId > 0) return;  // an entry point chose the run
    RunEntry::nightPlayMode = PlayMode::Suvival;
    RunEntry::nightMainPlayerId = HeroHelper::currentPlayerId();
    const auto stage = NightRecordLoader::getStageAssetNight(RunEntry::nightMapId);
    // The record's player count includes the user: a stage for 6 gets 5 bots. Without a record the
    // user plays alone.
    fillRandomBots(stage ? stage->playerCount - 1 : 0);
}

void VessimCitadelController::applyTestEntry(PlayMode mode) {
    RunEntry::nightPlayMode = mode;
    RunEntry::nightMapId = 1;
    RunEntry::nightBotPlayerIds.clear();
    if (mode == PlayMode::Reaper) {
        RunEntry::nightMainPlayerId = BossHelper::currentBossId();
        // In this mode the main id names a monster, and the survivors are all bots.
        fillRandomBots(TEST_REAPER_BOTS);
    } else {
        RunEntry::nightMainPlayerId = HeroHelper::currentPlayerId();
        if (mode == PlayMode::Suvival) {
            const auto stage = NightRecordLoader::getStageAssetNight(RunEntry::nightMapId);
            fillRandomBots(stage ? stage->playerCount - 1 : 0);
        }
    }
}

void VessimCitadelController::awake() {
    // The instance and the mode entry are set before the map is loaded, so code that runs during
    // the build can already find the controller.
    instance_ = this;
    ModeControllers::set(ControlledMode::VessimCitadel, this);
    // The airdrop crates and the home features ask whether a run is on; either mode's controller
    // counts, whichever installed the check.
    MetaServices::setRunControllerCheck([] {
        return ModeControllers::get(ControlledMode::VessimCitadel) != nullptr ||
               ModeControllers::get(ControlledMode::TowerDefense) != nullptr;
    });

    const engine::Ref<VessimCitadelController> self(this);
    // The predicate holds a checked reference: once the controller is gone it reads false, so a
    // waiter is released instead of being held by a pause that nobody can end.
    waitWhilePausing_ = engine::WaitWhile([self] { return self && self->isPausing_; });

    if (SessionRecorder* session = SessionRecorder::instance().get()) session->setLastGameMode(GameplayType::VessimCitadel);
    std::string reason;
    // A refused run is not logged as started, and the refused flag keeps start from running the
    // night on an absent map.
    if (!loadMap(reason)) {
        refuseRun(reason);
        return;
    }
    logRunStarted();
}

void VessimCitadelController::onDestroy() {
    // Both entries are cleared only if they still name this object; a newer controller that has
    // already registered keeps its place.
    if (instance_ == this) instance_ = nullptr;
    if (ModeControllers::get(ControlledMode::VessimCitadel) == this) ModeControllers::set(ControlledMode::VessimCitadel, nullptr);
}

bool VessimCitadelController::loadMap(std::string& reason) {
    if (StageHelper::selectingGameMode() != GameMode::Night) StageHelper::setSelectingGameMode(GameMode::Night);

    int32_t mapId = RunEntry::nightMapId;
    // A test run overrides whatever an entry point chose. The hero id is set first and replaced by
    // a monster id for a reaper night, because the two kinds of id share one field.
    if (settings_->testMap) {
        RunEntry::nightPlayMode = settings_->testingMode;
        RunEntry::nightMainPlayerId = HeroHelper::currentPlayerId();
        mapId = settings_->mapIdForTest;
        // A test survival or reaper night plays the test map; a test endless night keeps its map id.
        if (RunEntry::nightPlayMode == PlayMode::Suvival || RunEntry::nightPlayMode == PlayMode::Reaper) RunEntry::nightMapId = mapId;
        if (RunEntry::nightPlayMode == PlayMode::Reaper) RunEntry::nightMainPlayerId = BossHelper::currentBossId();
    }

    const std::string where = " of map " + std::to_string(mapId);
    switch (RunEntry::nightPlayMode) {
        case PlayMode::Suvival:
            gameplayMapAsset_ = NightRecordLoader::getSurvivalMap(mapId);
            survivalAsset_ = NightRecordLoader::getStageAssetNight(mapId);
            if (!gameplayMapAsset_ || !survivalAsset_) {
                reason = "no survival map or stage record" + where;
                return false;
            }
            // The bots are filled only after the check above, since the count comes from the stage
            // record.
            if (settings_->testMap) fillRandomBots(survivalAsset_->playerCount - 1);
            buildMap(MapKind::Survival);
            return true;
        case PlayMode::Endless:
            RunEntry::nightBotPlayerIds.clear();  // an endless night has no bots
            // The endless map has a fixed id, so the map id of the entry plays no part in the
            // choice.
            gameplayMapAsset_ = NightRecordLoader::getEndlessMap(ENDLESS_MAP_ID);
            endlessAsset_ = NightRecordLoader::getStageAssetNightEndless();
            if (!gameplayMapAsset_ || !endlessAsset_) {
                reason = "no endless map or wave table of map " + std::to_string(ENDLESS_MAP_ID);
                return false;
            }
            buildMap(MapKind::Endless);
            return true;
        case PlayMode::Reaper:
            gameplayMapAsset_ = NightRecordLoader::getReaperMap(mapId);
            if (!gameplayMapAsset_) {
                reason = "no reaper map" + where;
                return false;
            }
            if (settings_->testMap) fillRandomBots(TEST_REAPER_BOTS);
            buildMap(MapKind::Reaper);
            return true;
        case PlayMode::Christmas: break;
    }
    // Christmas has neither a map nor monsters, and no entry point selects it; any other value is
    // not a mode at all. Either night would run on a map it never loaded.
    reason = "play mode " + enumName(RunEntry::nightPlayMode) + " has no night to play";
    return false;
}

void VessimCitadelController::buildMap(MapKind kind) {
    // The record is dereferenced without a check: each branch of loadMap has tested it before
    // calling this.
    gameplayMap_ = NightMapBuilder::build(*gameplayMapAsset_, kind);
}

// The cast gives null in the other modes and when no map was built, so callers must test the
// result.
ReaperMap* VessimCitadelController::reaperMap() { return dynamic_cast<ReaperMap*>(gameplayMap()); }

void VessimCitadelController::refuseRun(const std::string& reason) {
    refused_ = true;
    engine::Log::error("night refused: " + reason + "; going back home");
    SceneHelper::performSceneTransition(SceneHelper::SCENE_HOME, HOME_FADE_IN, HOME_STAY, HOME_FADE_OUT);
}

void VessimCitadelController::logRunStarted() const {
    const SessionRecorder* session = SessionRecorder::instance().get();
    // The reaper night's user plays a monster: `RunEntry::nightMainPlayerId` names a monster there,
    // not a hero.
    std::string character = HeroHelper::getCharacterName(RunEntry::nightMainPlayerId);
    // The hero name looked up above is replaced here. A monster without a record is logged by its
    // number, for example reaper_4.
    if (isModeReaper()) {
        const SoulReaperAsset* asset = BossHelper::getBossAsset(RunEntry::nightMainPlayerId);
        character = asset ? LocalizationHelper::getLocalizedText(asset->displayName) : "reaper_" + std::to_string(RunEntry::nightMainPlayerId);
    }
    AnalyticHelper::logEventActuallyPlayMode(std::string(ANALYTICS_MODE_PREFIX) + enumName(RunEntry::nightPlayMode),
                                             AnalyticHelper::buildLevelId(RunEntry::nightMapId), character,
                                             session && session->isCharacterFromAd());
}

// ---- the night's course ---------------------------------------------------------------------------

void VessimCitadelController::start() {
    if (refused_) return;
    startRoutine(startNight());
}

engine::Routine VessimCitadelController::startNight() {
    // The reset happens before the first wait, so other objects that look at the night during that
    // frame find a fresh clock and the Playing state.
    initData();
    co_await engine::nextFrame();
    // Nothing is placed and the preparation countdown does not start while a meta feature is on.
    if (isMetaFeaturing_) co_await engine::whileTrue([this] { return isMetaFeaturing_; });
    initObjects();
}

void VessimCitadelController::initData() {
    if (pathfinder && gameplayMapAsset_) {
        // The map's settings go onto each graph before the scan, which works from them; scanning
        // first would leave the paths on the old grid.
        for (engine::GridGraph& graph : pathfinder->graphs()) gameplayMapAsset_->applyToGraph(graph);
        pathfinder->scan();
    }
    elapsedTime_ = 0.f;
    killedBossCount_ = 0;
    gameState_ = GameStateVessim::Playing;
    prepairationTime_ = isModeReaper() ? PREPARATION_SECONDS_REAPER : PREPARATION_SECONDS;
    mapBossCounter_.clear();
    bossWaveIndex_ = 0;
    nextWaveTime_ = 0;
}

void VessimCitadelController::initObjects() {
    // The reaper night starts with the free camera; its monster takes the stick after its preparation.
    if (isModeReaper()) {
        // The steered monster is placed before the survivors, and the doors are guarded once it
        // has been spawned.
        spawnMainBoss();
        setUiDragging();
        ReaperDoorGuard::guardDoors(gameplayMap());
    }
    startRoutine(lifetimeLoop());
    spawnPlayers();
    for (const engine::Ref<engine::GameObject>& go : listShowOnReachedBed)
        if (go) go->setActive(false);
    // The stick steers the user's survivor; a night that could not place one has nothing to steer.
    if (Player* user = Player::main(); user && !isModeReaper()) setUiJoystick(user->transform());
    if (SoundManager* sound = SoundManager::instance().get()) sound->playHeartBeat();
}

void VessimCitadelController::spawnPlayers() {
    listPlayer_.clear();
    // The bots are placed first and the user last, so listPlayer_ has the user's survivor at its
    // end. The start event follows when all of them have been tried, including any that failed.
    for (const int32_t heroId : RunEntry::nightBotPlayerIds) spawnPlayer(ResourceLoader::getBotPlayerPrefab(heroId), heroId);
    if (!isModeReaper()) spawnPlayer(ResourceLoader::getMainPlayerPrefab(RunEntry::nightMainPlayerId), RunEntry::nightMainPlayerId);
    EventManager::TriggerEvent<int>(EVENT_GAME_START);
}

Player* VessimCitadelController::spawnPlayer(const std::optional<std::string>& prefab, int32_t heroId) {
    const HeroAsset* hero = HeroHelper::getPlayerInfo(heroId);
    const VessimMap* map = gameplayMap();
    // An id without a template or a map without a spawn point costs only this survivor; the night
    // goes on with the others.
    if (!prefab || !map || !map->playerSpawningPoint) {
        engine::Log::error("no survivor placed for hero " + std::to_string(heroId) +
                           (prefab ? ": the map has no spawn point" : ": no survivor template"));
        return nullptr;
    }
    engine::Vector3 position = map->playerSpawningPoint->position();
    // The random shift keeps survivors that share the one spawn point from standing exactly on top
    // of each other.
    position.x += engine::Random::range(-SPAWN_SPREAD_X, SPAWN_SPREAD_X);
    position.y += engine::Random::range(-SPAWN_SPREAD_Y, SPAWN_SPREAD_Y);
    engine::GameObject* go = engine::Resources::instantiate(*prefab, position);
    Player* player = go ? go->getComponent<Player>() : nullptr;
    if (!player) {
        engine::Log::error("the survivor template " + *prefab + " holds no survivor");
        if (go) engine::destroy(go);
        return nullptr;
    }
    listPlayer_.emplace_back(player);
    // A missing hero record is tolerated: the survivor is still placed and listed, with the values
    // its template gave it.
    if (hero) player->setData(*hero);
    return player;
}

void VessimCitadelController::onMainPlayerReachedBed() {
    // Lying in bed ends the walking part: the stick gives way to dragging the view, and the two
    // object lists swap visibility. The listener is told last, when the new controls are in place.
    setUiDragging();
    for (const engine::Ref<engine::GameObject>& go : listShowOnReachedBed)
        if (go) go->setActive(true);
    for (const engine::Ref<engine::GameObject>& go : listHideOnReachedBed)
        if (go) go->setActive(false);
    if (GameplayListenerVessim* listener = gameplayListener()) listener->onPlayerReachedBed();
}

engine::Routine VessimCitadelController::lifetimeLoop() {
    // This delay comes on top of the preparation time. The night clock stays at 0 through both, so
    // wave times count from the end of the preparation.
    co_await engine::seconds(START_DELAY_SECONDS);
    // The countdown runs on engine time: a pause during the preparation does not hold it.
    while (prepairationTime_ > 0.f) {
        prepairationTime_ -= engine::Time::deltaTime();
        if (prepairationTime_ > 0.f) co_await engine::nextFrame();
    }
    while (true) {
        // This await is the loop's only suspension point, so a pause holds the clock, the frame
        // event and the spawn check together.
        co_await waitWhilePausing_;
        const float d = engine::Time::deltaTime();
        elapsedTime_ += d;
        deltaTime_ = d;
        // The clock is already advanced when the event goes out, so its listeners read this
        // frame's time and delta.
        if (!onGameplayFrame_.empty()) onGameplayFrame_.emit();
        // An ended night still advances its clock and emits frames; only the spawn check stops,
        // and with it the test for dawn.
        if (gameState_ != GameStateVessim::Ended && spawnCheck) spawnCheck();
    }
}

void VessimCitadelController::setGameState(GameStateVessim state) {
    // Ended is final: the first result stands, and only initData sets the state back to Playing.
    if (gameState_ == GameStateVessim::Ended) return;
    gameState_ = state;
}

// ---- pause --------------------------------------------------------------------------------------

void VessimCitadelController::pauseGame() {
    // The flag changes before the event, so a listener that asks isPausing gets the new answer.
    // Pauses are not counted: one resume ends any number of them.
    isPausing_ = true;
    EventManager::TriggerEvent<int>(EVENT_PAUSE);
}

void VessimCitadelController::resumeGame() {
    isPausing_ = false;
    EventManager::TriggerEvent<int>(EVENT_RESUME);
}

engine::Routine VessimCitadelController::wait(float time) { return waitUnpaused(engine::Ref<VessimCitadelController>(this), time); }

engine::Routine VessimCitadelController::waitUnpaused(engine::Ref<VessimCitadelController> self, float time) {
    // A wait of zero or less finishes without giving up a frame.
    if (time <= 0.f || !self) co_return;
    // A copy: the controller may be gone when the wait resumes (its predicate then reads false).
    const engine::WaitWhile pausing = self->waitWhilePausing_;
    while (time > 0.f && self) {
        co_await pausing;
        // The time is taken off after each unpaused frame: a wait of 1 s at 0.25 s a frame ends
        // after four passes. It can overrun by part of a frame, and it ends early if the
        // controller goes away.
        time -= engine::Time::deltaTime();
    }
}

void VessimCitadelController::invokeDelayed(float delay, std::function<void()> callback) {
    startRoutine(invokeAfter(engine::Ref<VessimCitadelController>(this), delay, std::move(callback)));
}

engine::Routine VessimCitadelController::invokeAfter(engine::Ref<VessimCitadelController> self, float delay,
                                                     std::function<void()> callback) {
    engine::Routine delayed = waitUnpaused(std::move(self), delay);
    co_await delayed;
    // An empty callback is accepted; the delay then passes without effect.
    if (callback) callback();
}

// ---- monsters ----------------------------------------------------------------------------------

void VessimCitadelController::checkBossSpawning() {
    // The table is read again on each check, and without a stage record neither waves nor dawn are
    // handled here.
    if (!isModeSurvival() || !survivalAsset_) return;
    const std::vector<BossSpawningTimer>& timers = survivalAsset_->listBossTimer;
    if (bossWaveIndex_ >= 0 && static_cast<size_t>(bossWaveIndex_) < timers.size()) {
        const BossSpawningTimer& timer = timers[static_cast<size_t>(bossWaveIndex_)];
        // References to destroyed monsters are dropped first; left in the list, they would keep it
        // from ever being empty and hold back the early wave.
        std::erase_if(listBossAlive_, [](const engine::Ref<Boss>& b) { return !b; });
        // A wave comes when its time has passed or as soon as no monster is left. If the next
        // timer says 60 and the last monster is gone at 40, it comes at 40. Each check spawns at
        // most one, so several overdue waves arrive over successive frames.
        if (listBossAlive_.empty() || elapsedTime_ > timer.time) {
            spawnBoss(timer.bossId, survivalSpawnLevel());
            // The index moves on even when the spawn failed, so a bad id costs one wave instead of
            // being retried each frame.
            ++bossWaveIndex_;
        }
    }
    // Outside the wave branch, so dawn is still noticed after the last wave has been spawned.
    if (timeleftForDawn() <= 0.f) onTimeUp();
}

Boss* VessimCitadelController::spawnBoss(int32_t bossId, int32_t level) {
    // The templates must be registered before placeMonster instantiates one by its path.
    BossTemplates::registerAll();
    const std::optional<std::string> prefab = ResourceLoader::getBossBotPrefab(bossId);
    const SoulReaperAsset* asset = BossHelper::getBossAsset(bossId);
    if (!prefab || !asset) {
        engine::Log::error("no monster spawned for id " + std::to_string(bossId) +
                           (prefab ? ": no reaper record" : ": no monster template"));
        return nullptr;
    }
    // Counted before the monster exists, so code that reacts to its creation already sees it in
    // the count; the failure branch below takes it back.
    ++mapBossCounter_[bossId].count;
    Boss* boss = placeMonster(*prefab, gameplayMap());
    if (!boss) {
        --mapBossCounter_[bossId].count;
        return nullptr;
    }
    // The monster joins the list before it gets its data, so anything setData triggers can already
    // find it among the living.
    listBossAlive_.emplace_back(boss);
    boss->setData(*asset, level);
    return boss;
}

// ---- the reaper night ----------------------------------------------------------------------------

bool VessimCitadelController::isReaperBuffPassPrecondition(ReaperBuffType reaperBuffType) {
    using T = ReaperBuffType;
    // Each step of a buff needs exactly the level before it: ShockUp2 passes at shock level 2 and
    // fails at 1 or 3. Without a steered monster these six types fail, while all other types pass.
    const Boss* boss = Boss::main();
    switch (reaperBuffType) {
        case T::Shock: return boss && boss->shockLevel() == 0;
        case T::ShockUp1: return boss && boss->shockLevel() == 1;
        case T::ShockUp2: return boss && boss->shockLevel() == 2;
        case T::Frenzy: return boss && boss->frenzyLevel() == 0;
        case T::FrenzyUp1: return boss && boss->frenzyLevel() == 1;
        case T::FrenzyUp2: return boss && boss->frenzyLevel() == 2;
        default: return true;
    }
}

Boss* VessimCitadelController::spawnMainBoss() {
    BossTemplates::registerAll();
    // The user's id is a monster id here, which holds only in a reaper night.
    const int32_t bossId = RunEntry::nightMainPlayerId;
    const std::optional<std::string> prefab = ResourceLoader::getBossMainPrefab(bossId);
    const SoulReaperAsset* asset = BossHelper::getBossAsset(bossId);
    if (!prefab || !asset) {
        engine::Log::error("no steered monster for id " + std::to_string(bossId) +
                           (prefab ? ": no reaper record" : ": no monster template"));
        return nullptr;
    }
    Boss* boss = placeMonster(*prefab, gameplayMap());
    if (!boss) return nullptr;
    listBossAlive_.emplace_back(boss);
    boss->setData(*asset, REAPER_START_LEVEL);
    // Created after the monster posted its spawn: the monster list waits for it (see its refresh).
    mapBossCounter_[bossId] = BossCounter(1, 0);
    return boss;
}

// ---- items and the gameplay listener -------------------------------------------------------------

RoomItemAssetPtr VessimCitadelController::getItemAsset(RoomItemType type, int32_t level) {
    const AssetHolderVc* holder = AssetHolderVc::instance();
    // Without an asset holder in the scene the answer is null, so callers need to test it.
    return holder ? holder->getItemAsset(type, level) : nullptr;
}

bool VessimCitadelController::isItemUpgradable(RoomItemType itemType) {
    const auto value = static_cast<int32_t>(itemType);
    // This is a range test on the numeric values, so it depends on the order of RoomItemType: a
    // new type placed between Bed and EnergyTower becomes upgradable by its position alone.
    return value >= static_cast<int32_t>(RoomItemType::Bed) && value <= static_cast<int32_t>(RoomItemType::EnergyTower);
}

void VessimCitadelController::onBuildBuilding(RoomItemType itemType) {
    if (GameplayListenerVessim* listener = gameplayListener()) listener->onBuildBuilding(itemType);
}

void VessimCitadelController::onUpgradeBuilding(RoomItemType itemType, int32_t level) {
    GameplayListenerVessim* listener = gameplayListener();
    if (!listener) return;
    // Only the turret event carries the level, which the novice guide compares with 3; upgrades of
    // other items are dropped.
    switch (itemType) {
        case RoomItemType::Turret: listener->onUpgradeTurret(level); break;
        case RoomItemType::Door: listener->onUpgradeDoor(); break;
        case RoomItemType::Bed: listener->onUpgradeBed(); break;
        default: break;
    }
}

// ---- control and the view -----------------------------------------------------------------------

void VessimCitadelController::setUiDragging() {
    if (joystick) joystick->gameObject()->setActive(false);
    if (dragReceiver) dragReceiver->gameObject()->setActive(true);
    // The follower is removed because it would go on steering the camera towards its target while
    // the user drags the view.
    if (engine::Camera* camera = engine::Camera::main())
        if (auto* follower = camera->getComponent<ObjectFollower2D>()) engine::destroy(follower);
}

void VessimCitadelController::setUiJoystick(engine::Transform* target) {
    if (joystick) joystick->gameObject()->setActive(true);
    if (dragReceiver) dragReceiver->gameObject()->setActive(false);
    // The follower is added again if setUiDragging removed it, and otherwise the existing one just
    // gets the new target.
    if (engine::Camera* camera = engine::Camera::main()) camera->gameObject()->getOrAddComponent<ObjectFollower2D>()->setTarget(target);
}

void VessimCitadelController::setLightUpEntireCastle(bool isLightened) {
    // The flag is inverted: lighting the castle means switching the darkness object off.
    if (darknessEnv) darknessEnv->setActive(!isLightened);
}

void VessimCitadelController::onClickButtonRestart() {
    if (!SceneHelper::loadSceneAsync(SCENE_RESTART)) engine::Log::error(std::string("cannot restart: no scene '") + SCENE_RESTART + "'");
}

ObjectPoolerInactive* VessimCitadelController::getPoolerRoomEffect(TileEffectType effect) const {
    switch (effect) {
        case TileEffectType::Shock: return fxStunPooler.get();
        case TileEffectType::VineLocking: return fxVineLockingPooler.get();
        default: return nullptr;
    }
}

bool VessimCitadelController::pullRoomItemEffectMarkerFromPooler(TileEffectType effect,
                                                                 engine::GameObject*& marker) const {
    marker = nullptr;
    ObjectPoolerInactive* pool = getPoolerRoomEffect(effect);
    // The result says only whether the effect has a pool; the marker is whatever that pool handed
    // out, and it is null when this returns false.
    if (!pool) return false;
    marker = pool->pullObject(true);
    return true;
}

void VessimCitadelController::pushRoomItemEffectMarkerToPooler(TileEffectType effect, engine::GameObject* marker) const {
    // The effect must be the one the marker was pulled for, since it alone decides which pool
    // receives it. A null marker or an effect without a pool is ignored.
    if (ObjectPoolerInactive* pool = getPoolerRoomEffect(effect); pool && marker) pool->pushObject(marker);
}

ObjectPoolerInactive* VessimCitadelController::getTurretProjectilePooler(int32_t level) const {
    // The level is the index into the list, so with 5 poolers levels 0 to 4 have one. The sign is
    // tested before the cast, which would turn -1 into a huge index.
    if (level < 0 || static_cast<size_t>(level) >= listTurretProjectilePooler.size()) return nullptr;
    return listTurretProjectilePooler[static_cast<size_t>(level)].get();
}
