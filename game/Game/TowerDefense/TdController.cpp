/*
 * Runs one tower-defence match from map loading to its result window. awake() registers the
 * controller and loads the map; start() then prepares the path grid, the player and the lifetime
 * routine, which plays the intro, counts down the preparation and launches a separate routine for
 * each wave. Routines that use the controller are static and take a Ref, which they test again
 * after waiting because the controller can be destroyed while they are suspended. Clearing the
 * last wave or losing the player leads to a delayed window and a session record.
 */
#include "Game/TowerDefense/TdController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Game/TowerDefense/AssetHolderTd.h"
#include "Game/TowerDefense/TdConstants.h"
#include "Helper/TdLevelHelper.h"
#include "Game/TowerDefense/TdMap.h"
#include "Game/TowerDefense/TdMonster.h"
#include "Game/TowerDefense/TdPlayer.h"
#include "Game/TowerDefense/TdRoom.h"
#include "Game/TowerDefense/TdRoomTile.h"
#include "Game/Shared/FieldFrame.h"
#include "Game/Shared/WinningReason.h"
#include "Helper/AnalyticHelper.h"
#include "Helper/CharacterHelperTd.h"
#include "Helper/CharacterInfoVc.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/CameraAreaLimiter.h"
#include "Kestrum/Utility/CollectionX.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/GameRandom.h"
#include "Kestrum/Utility/ModeControllers.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Meta/MetaServices.h"
#include "engine/render/Camera.h"

namespace {

// Saturates where a doubled price would leave its integer type.
template <class Int>
Int saturatingCast(double value) {
    // Only NaN differs from itself; it becomes 0 here because casting it to an integer is
    // undefined.
    if (!(value == value)) return 0;
    // The int64_t maximum rounds up to 2^63 as a double, so the comparison must be >=: a value
    // equal to that bound would already overflow the cast.
    if (value >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
    if (value <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
    return static_cast<Int>(value);
}

// Doubles both prices for each of the n levels past the last authored one: a gold price of 100
// with n = 3 becomes 800. The energy price is worked out in float, so large values lose their low
// digits before the cast.
void growPrices(TdRoomItemAsset& grown, const TdRoomItemAsset& last, int32_t n) {
    grown.priceGold = saturatingCast<int64_t>(std::pow(2.0, n) * static_cast<double>(last.priceGold));
    grown.priceEnergy =
        saturatingCast<int32_t>(static_cast<double>(std::pow(2.0f, static_cast<float>(n)) * static_cast<float>(last.priceEnergy)));
}

// Gives the record of any level from 0 up. Authored levels return the shared record itself; higher
// ones are extrapolated from the last. With 3 authored levels, level 4 gives n = 4 + 1 - 3 = 2, so
// prices are multiplied by 4 and effectValue grows by 2 * step.
TdRoomItemAssetPtr getItemAssetFromList(const std::vector<TdRoomItemAssetPtr>& list, int32_t level, int64_t step) {
    if (list.empty() || level < 0) return nullptr;
    const auto count = static_cast<int32_t>(list.size());
    if (level < count) return list[static_cast<size_t>(level)];
    const TdRoomItemAsset& last = *list.back();
    const int32_t n = level + 1 - count;
    // Works on a clone, because the last record is shared and must keep its authored values for
    // later calls.
    auto grown = last.clone();
    growPrices(*grown, last, n);
    grown->effectValue = last.effectValue + static_cast<int64_t>(n) * step;
    return grown;
}

// Same level rule as getItemAssetFromList(), but it is damage that grows, by a tenth per level
// compounded, with the fraction dropped: 33 at n = 1 gives 36.3, stored as 36. Attack speed and
// range stay those of the last authored level.
TdRoomItemAssetPtr getTurretAsset(const std::vector<TdTurretAssetPtr>& list, int32_t level) {
    if (list.empty() || level < 0) return nullptr;
    const auto count = static_cast<int32_t>(list.size());
    if (level < count) return list[static_cast<size_t>(level)];
    const TdTurretAsset& last = *list.back();
    const int32_t n = level + 1 - count;
    auto grown = std::make_shared<TdTurretAsset>(last);
    grown->stat = last.stat.clone();
    growPrices(*grown, last, n);
    const float damage = std::pow(1.1f, static_cast<float>(n)) * static_cast<float>(last.stat.damage);
    grown->stat.damage = saturatingCast<int32_t>(static_cast<double>(damage));
    return grown;
}

// Fast at first and slow at the end: half the time (t = 0.5) already covers 0.75 of the way.
float easeOutQuad(float t) { return 1.f - (1.f - t) * (1.f - t); }

}  // namespace

// ---- creation -----------------------------------------------------------------------------------

void TdController::awake() {
    instance_ = this;
    ModeControllers::set(ControlledMode::TowerDefense, this);
    // Either mode's controller counts as a run in progress, whichever installed the check last.
    MetaServices::setRunControllerCheck([] {
        return ModeControllers::get(ControlledMode::VessimCitadel) != nullptr ||
               ModeControllers::get(ControlledMode::TowerDefense) != nullptr;
    });
    const engine::Ref<TdController> self(this);
    // The condition turns false when the controller is gone, so a routine waiting out a pause is
    // released and can end at its own check of self.
    waitWhilePausing_ = std::make_unique<engine::WaitWhile>([self] { return self && self->isPausing_; });
    if (SessionRecorder* session = SessionRecorder::instance().get()) session->setLastGameMode(GameplayType::TowerDefense);
    loadMap();
    // Without a map the player is on the way home, so no play is logged.
    if (!mapLoaded()) return;
    AnalyticHelper::logEventActuallyPlayMode(TdConstants::MODE_NAME, AnalyticHelper::buildLevelId(gameplayMapId),
                                             CharacterHelperTd::getCharacterName(mainPlayerId), false);
}

void TdController::onDestroy() {
    // Clears the registrations only if they still point here; a newer controller may have taken
    // them over before this one is destroyed.
    if (instance_ == this) instance_ = nullptr;
    if (ModeControllers::get(ControlledMode::TowerDefense) == this) ModeControllers::set(ControlledMode::TowerDefense, nullptr);
}

void TdController::loadMap() {
    // The run plays the hero chosen for this mode; an id the table lacks falls back to the free hero.
    mainPlayerId = CharacterHelperTd::currentPlayerId();
    if (!CharacterHelperTd::getPlayerInfo(mainPlayerId)) mainPlayerId = CharacterHelperTd::DEFAULT_CHARACTER_ID;
    if (testMap) gameplayMapId = mapIdForTest;
    // An override takes precedence and skips the resource lookup altogether.
    std::optional<TdMapAsset> record = mapOverride;
    if (!record)
        record = ResourceLoader::loadValid<TdMapAsset>(ResourceLoader::pathOf(TdConstants::FOLDER_MAP, gameplayMapId));
    if (!record) {
        engine::Log::error("tower-defence map " + std::to_string(gameplayMapId) + " cannot be played; going back home");
        SceneHelper::performSceneTransition(SceneHelper::SCENE_HOME, 0.5f, 0.5f, 0.3f);
        // Returns with no map built; start() then finds none loaded and sets nothing up while the
        // transition runs.
        return;
    }
    gameplayMap_ = TdMap::build(*record);
}

// ---- run start ----------------------------------------------------------------------------------

void TdController::start() {
    if (!mapLoaded()) return;
    initData();
    initObjects();
}

void TdController::initData() {
    if (engine::Pathfinder* pf = pathfinder.get()) {
        const TdMapAsset& map = gameplayMap()->asset;
        for (engine::GridGraph& graph : pf->graphs()) {
            // The grid is two cells larger than the map in each direction: a 20 by 10 map gets 22
            // by 12.
            graph.setDimensions(map.width + 2, map.height + 2, 1.f);
            // The room's walls leave its door as the only way to the bed.
            graph.clearObstacles();
            for (const TdWall& wall : map.room.listWall) graph.addObstacleBox({wall.center.x, wall.center.y}, {wall.size.x, wall.size.y});
        }
        // Must come after the resizing and the walls, since the scan is what turns them into
        // walkable and blocked nodes.
        pf->scan();
    }
    elapsedTime_ = 0;
    killedMonsterCount_ = 0;
    gameState = GameStateVessim::Playing;
    prepairationTime_ = PREPARATION_SECONDS;
}

void TdController::initObjects() {
    setDraggingEnabled(false);
    // The routine waits a frame before doing anything else, so the player below is spawned before
    // the intro begins.
    startRoutine(coroutineLifetime(engine::Ref<TdController>(this)));
    spawnPlayers();
    if (SoundManager* sound = SoundManager::instance().get()) sound->playHeartBeat();
}

void TdController::spawnPlayers() {
    const CharacterInfoVc* record = CharacterHelperTd::getPlayerInfo(mainPlayerId);
    TdRoom* r = room();
    const auto path = ResourceLoader::templateAt(ResourceLoader::pathOf(ResourceLoader::FOLDER_TD_PLAYER, mainPlayerId));
    engine::GameObject* go = path ? engine::Resources::instantiate(*path) : nullptr;
    TdPlayer* created = go ? go->getComponent<TdPlayer>() : nullptr;
    // Every part is checked before the player is used, so a failure leaves player_ untouched and
    // removes the half-made object.
    if (!created || !record || !r || !r->tileBed) {
        engine::Log::error("tower-defence player " + std::to_string(mainPlayerId) + " cannot be created");
        if (go) engine::destroy(go);
        return;
    }
    go->transform()->setPosition(r->tileBed->transform()->position());
    player_ = created;
    created->setData(*record);
    // Sent last, so that listeners find the player placed, stored and filled with its data.
    GameEvent::trigger(GameEvent::PLAYERS_SPAWNED);
}

// ---- the run's course ---------------------------------------------------------------------------

engine::Routine TdController::coroutineLifetime(engine::Ref<TdController> self) {
    co_await engine::nextFrame();
    // Holds the intro back for as long as isMetaFeaturing_ is set; a destroyed controller also
    // ends the wait.
    engine::WaitWhile meta([self] { return self && self->isMetaFeaturing_; });
    co_await meta;
    if (!self) co_return;
    co_await introMap(self);
    co_await engine::nextFrame();
    if (!self) co_return;
    GameEvent::trigger(GameEvent::BATTLE_STARTED);
    // Listeners ran inside the trigger and may have destroyed the controller, hence the second
    // check without a wait between.
    if (!self) co_return;
    self->setDraggingEnabled(true);
    co_await countCooldownPreparation(self);
    if (!self) co_return;
    self->nextWaveIndex_ = 0;
    self->nextWaveTime_ = 0;
    while (self) {
        co_await self->waitWhilePausing();
        if (!self) co_return;
        // The engine keeps a frame's step under a second, so no whole-second wave time is skipped.
        self->elapsedTime_ += engine::Time::deltaTime();
        // nextWaveTime_ is a whole second, compared with the whole part of the clock: at 0.02 s,
        // trunc gives 0 and the first wave starts. Moving the time on by WAVE_INTERVAL at once
        // keeps the remaining frames of that second from starting another.
        if (self->nextWaveTime_ == std::trunc(self->elapsedTime_) && self->nextWaveIndex_ < self->waveCount()) {
            // Each wave has its own routine, so a long one can still be spawning when the next
            // begins.
            self->startRoutine(spawnWave(self, self->nextWaveIndex_));
            self->nextWaveIndex_ += 1;
            self->nextWaveTime_ += static_cast<float>(WAVE_INTERVAL);
        }
    }
}

// Glides the main camera to a point in x and y, keeping its own depth. The progress is capped at
// 1, so the last step lands exactly on the target however long the frame was. It does not check
// for a pause, and a duration of 0 moves nothing.
engine::Routine TdController::moveCamera(engine::Vector3 to, float seconds) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) co_return;
    engine::Ref<engine::Transform> t(camera->transform());
    const engine::Vector3 from = t->position();
    float time = 0;
    while (time < seconds) {
        co_await engine::nextFrame();
        if (!t) co_return;
        time += engine::Time::deltaTime();
        const float k = easeOutQuad(std::min(1.f, time / seconds));
        t->setPosition({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k, from.z});
    }
}

engine::Vector3 TdController::restingView(engine::Vector3 door) {
    engine::Camera* camera = engine::Camera::main();
    const FieldFrame* frame = camera ? camera->gameObject()->getComponent<FieldFrame>() : nullptr;
    if (!frame) return door;
    // Over the door, as high as the HUD's widgets along the top need to leave every tile clear; the
    // drag limits take that height in, so the first drag does not jump back under the widgets.
    const engine::Vector3 at{door.x, frame->restingY(), door.z};
    // The limits are only ever widened and are distances from the origin, hence fabs: with a y
    // limit of 3, a resting height of -5 raises it to 5.
    if (auto* limiter = camera->gameObject()->getComponent<CameraAreaLimiter>())
        limiter->setLimit(std::max(limiter->limitX(), std::fabs(at.x)), std::max(limiter->limitY(), std::fabs(at.y)));
    return at;
}

engine::Routine TdController::introMap(engine::Ref<TdController> self) {
    TdMap* map = gameplayMap();
    if (!map) co_return;
    // Copied, because the loop is suspended for seconds at a time and the map's own list could
    // change or go meanwhile.
    std::vector<engine::Ref<engine::Transform>> portals = map->listMonsterPortal;
    for (const engine::Ref<engine::Transform>& portal : portals) {
        if (!self || !portal) co_return;
        co_await moveCamera(portal->position(), 1.f);
        // A lost portal ends only the intro; coroutineLifetime() carries on and starts the battle.
        if (!self || !portal) co_return;
        if (!self->prefabMonsterPortal.empty())
            if (engine::GameObject* marker = engine::Resources::instantiate(self->prefabMonsterPortal, self->containerObject()))
                marker->transform()->setPosition(portal->position());
        co_await engine::seconds(2.f);
    }
    if (!self) co_return;
    TdRoom* r = self->room();
    if (!r || !r->tileDoor) co_return;
    const engine::Vector3 doorPosition = r->tileDoor->transform()->position();
    // The camera goes to the adjusted view, while the hero's portal marker below is placed at the
    // door itself.
    co_await moveCamera(restingView(doorPosition), 1.f);
    if (!self) co_return;
    if (!self->prefabPlayerPortal.empty())
        if (engine::GameObject* marker = engine::Resources::instantiate(self->prefabPlayerPortal, self->containerObject()))
            marker->transform()->setPosition(doorPosition);
    co_await engine::seconds(1.5f);
}

engine::Routine TdController::countCooldownPreparation(engine::Ref<TdController> self) {
    while (self && self->prepairationTime_ > 0) {
        co_await self->waitWhilePausing();
        if (!self) co_return;
        // Subtracted after the pause gate, so time spent paused does not shorten the preparation.
        self->prepairationTime_ -= engine::Time::deltaTime();
    }
}

engine::Routine TdController::spawnWave(engine::Ref<TdController> self, int32_t index) {
    const std::vector<TdWave>& list = self->waves();
    if (index < 0 || static_cast<size_t>(index) >= list.size()) co_return;
    // Copied, so that the wave's data stays valid across the waits below.
    const TdWave wave = list[static_cast<size_t>(index)];
    const float spawningInterval = wave.count > 0 ? static_cast<float>(wave.spawningDuration) / static_cast<float>(wave.count) : 0.f;
    // The whole wave is queued before its first spawn, so isAllWavesCleared() stays false while
    // some of it is still to come, even if every spawned monster is dead.
    self->queuingMonsterCount_ += std::max(0, wave.count);
    if (wave.count <= 0) co_return;
    float waveTime = 0, nextSpawnTime = 0;
    int32_t spawnNumber = 0, spawnedCount = 0;
    while (self) {
        // A loop rather than a single test, so a long frame catches up on every monster that fell
        // due in it.
        while (waveTime >= nextSpawnTime) {
            nextSpawnTime = spawningInterval * static_cast<float>(spawnNumber + 1) * GameRandom::range(0.8f, 1.2f);
            spawnNumber += 1;
            self->queuingMonsterCount_ -= 1;
            self->spawnMonster(wave);
            // spawnMonster() calls listeners, which may have destroyed the controller.
            if (!self) co_return;
            spawnedCount += 1;
            if (spawnedCount >= wave.count) co_return;
        }
        co_await self->waitWhilePausing();
        if (!self) co_return;
        waveTime += engine::Time::deltaTime();
    }
}

void TdController::spawnMonster(const TdWave& wave) {
    TdMap* map = gameplayMap();
    if (!map || map->listMonsterPortal.empty()) return;
    engine::Ref<engine::Transform> portal = CollectionX::sampleOne(map->listMonsterPortal);
    const auto path = ResourceLoader::templateAt(ResourceLoader::pathOf(ResourceLoader::FOLDER_TD_MONSTER, wave.monsterId));
    engine::GameObject* go = path ? engine::Resources::instantiate(*path, containerObject()) : nullptr;
    TdMonster* monster = go ? go->getComponent<TdMonster>() : nullptr;
    if (!monster || !portal) {
        // A wave naming a missing template still counts its monster as gone, so the run can end.
        engine::Log::error("tower-defence monster " + std::to_string(wave.monsterId) + " has no template");
        // The object can exist and still lack a TdMonster, so it has to be removed here.
        if (go) engine::destroy(go);
        return;
    }
    go->transform()->setPosition(portal->position());
    go->setActive(true);
    // Listed as alive before init() and the listeners run, so both already see it counted.
    listMonsterAlive.push_back(engine::Ref<TdMonster>(monster));
    monster->init(wave.monsterStat, portal.get());
    // Loops over a copy, so a listener may register or unregister during the call without breaking
    // the iteration.
    for (GameplayListenerTd* listener : std::vector<GameplayListenerTd*>(listGameplayListener)) listener->onMonsterSpawned();
}

// ---- pause, results ---------------------------------------------------------------------------------

void TdController::pauseGame() {
    // The flag is set before the event, so listeners that ask already get the new state.
    isPausing_ = true;
    GameEvent::trigger(GameEvent::GAME_PAUSED);
}

void TdController::resumeGame() {
    isPausing_ = false;
    GameEvent::trigger(GameEvent::GAME_RESUMED);
}

// All three parts are needed: with the last wave started, one monster dead and two still queued,
// the alive list is empty but the run is not won.
bool TdController::isAllWavesCleared() const {
    return nextWaveIndex_ == waveCount() && queuingMonsterCount_ == 0 && listMonsterAlive.empty();
}

void TdController::onMonsterDie(TdMonster* monster) {
    // Also drops references to monsters destroyed by other means, which would otherwise keep the
    // list from ever becoming empty.
    std::erase_if(listMonsterAlive, [monster](const engine::Ref<TdMonster>& m) { return !m || m.get() == monster; });
    killedMonsterCount_ += 1;
    // Setting Ended along with the check makes sure the win window is scheduled only once.
    if (isAllWavesCleared() && gameState != GameStateVessim::Ended) {
        gameState = GameStateVessim::Ended;
        startRoutine(showPopupUpPlayerWin(engine::Ref<TdController>(this), WIN_DELAY));
    }
    for (GameplayListenerTd* listener : std::vector<GameplayListenerTd*>(listGameplayListener)) listener->onMonsterDied();
}

void TdController::onPlayerDie(TdPlayer*) {
    pauseGame();
    // Stops the lifetime and wave routines, along with a win window still waiting out its delay.
    // It must come before the next line, or the lose window's routine would be stopped too.
    stopAllRoutines();
    startRoutine(showPopupUpPlayerLose(engine::Ref<TdController>(this), LOSE_DELAY));
}

engine::Routine TdController::showPopupUpPlayerWin(engine::Ref<TdController> self, float delay) {
    // Uses the engine's wait rather than waitFor(), which stands still while isPausing_ is set;
    // the lose window depends on this, as onPlayerDie() has just paused the run.
    co_await engine::seconds(delay);
    if (!self) co_return;
    // The win window reads the run it reports on through the session's game mode (tower defence);
    // the map's number is what it shows.
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupPlayerWin(WinningReason::DefeatBosses);
    // Winning map 7 reports level 8 as reached.
    TdLevelHelper::setReachedLevel(gameplayMapId + 1);
    if (SessionRecorder* session = SessionRecorder::instance().get()) {
        // Level and result are stored before onCompletedGame(), so that it finds this run's values
        // and not the previous ones.
        session->setLastPlayLevel(gameplayMapId);
        session->setLastGameResult(GameResult::Win);
        session->onCompletedGame();
    }
    AnalyticHelper::logEventCompleteLevel(TdConstants::MODE_NAME, AnalyticHelper::buildLevelId(gameplayMapId),
                                          TdConstants::STATUS_WIN);
}

// Records the run in the same order as the win, but leaves the reached level alone.
engine::Routine TdController::showPopupUpPlayerLose(engine::Ref<TdController> self, float delay) {
    co_await engine::seconds(delay);
    if (!self) co_return;
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupPlayerLoseTd();
    if (SessionRecorder* session = SessionRecorder::instance().get()) {
        session->setLastPlayLevel(gameplayMapId);
        session->setLastGameResult(GameResult::Lose);
        session->onCompletedGame();
    }
    AnalyticHelper::logEventCompleteLevel(TdConstants::MODE_NAME, AnalyticHelper::buildLevelId(gameplayMapId),
                                          TdConstants::STATUS_LOSE);
}

void TdController::notifyDoorBroken(TdRoomTile* tile) { EventManager::TriggerEvent(OnDoorBroken{engine::Ref<TdRoomTile>(tile)}); }

// ---- waits ------------------------------------------------------------------------------------------

engine::Routine TdController::wait(float time) { return waitFor(engine::Ref<TdController>(this), time); }

// Counts down run time, leaving pauses out. A time of 0 or less finishes without waiting.
engine::Routine TdController::waitFor(engine::Ref<TdController> self, float time) {
    while (self && time > 0) {
        co_await self->waitWhilePausing();
        if (!self) co_return;
        time -= engine::Time::deltaTime();
    }
}

// The callback belongs to a routine of this controller, so it is dropped without a call if the
// player dies first and onPlayerDie() stops all routines.
void TdController::invokeDelayed(float delay, std::function<void()> callback) {
    startRoutine(coroutineInvokeDelayed(engine::Ref<TdController>(this), delay, std::move(callback)));
}

engine::Routine TdController::coroutineInvokeDelayed(engine::Ref<TdController> self, float delay, std::function<void()> cb) {
    co_await waitFor(self, delay);
    if (self && cb) cb();
}

void TdController::setDraggingEnabled(bool on) {
    if (engine::GameObject* receiver = dragReceiver.get()) receiver->setActive(on);
}

// ---- readers ----------------------------------------------------------------------------------------

const std::vector<TdWave>& TdController::waves() const {
    // Static, so that a reference to it can be returned when there is no map.
    static const std::vector<TdWave> none;
    const TdMap* map = gameplayMap();
    return map ? map->listTdWave() : none;
}

int32_t TdController::waveCount() const { return static_cast<int32_t>(waves().size()); }

// An index outside the list, such as the one after the last wave, gives false.
bool TdController::isBossWave(int32_t waveIndex) const {
    const auto& list = waves();
    return waveIndex >= 0 && static_cast<size_t>(waveIndex) < list.size() && list[static_cast<size_t>(waveIndex)].isBossWave;
}

TdRoom* TdController::room() const {
    const TdMap* map = gameplayMap();
    return map ? map->room.get() : nullptr;
}

ObjectPooler* TdController::getTurretProjectilePooler(int32_t level) const {
    // Turret levels have no top while pools exist per authored level: higher levels use the last pool.
    if (listTurretProjectilePooler.empty()) return nullptr;
    // With 3 pools, level 5 uses index 2. A negative level is raised to 0 before the cast, which
    // would otherwise turn it into a huge index and select the last pool.
    const size_t index = std::min(static_cast<size_t>(std::max(0, level)), listTurretProjectilePooler.size() - 1);
    return listTurretProjectilePooler[index].get();
}

// These are the four kinds that getItemAsset() reads from per-level lists; a new upgradable kind
// has to be added in both places.
bool TdController::isItemUpgradable(TdRoomItemType itemType) {
    return itemType == TdRoomItemType::Bed || itemType == TdRoomItemType::Door || itemType == TdRoomItemType::Turret ||
           itemType == TdRoomItemType::EnergyTower;
}

// Finds the record for a kind and level. The number passed with a list is what effectValue gains
// per level beyond the authored ones; a bed two levels past the end gains 10000. Kinds with a
// single record ignore the level. Callers must expect null: with no holder, a negative level, an
// empty list, a missing record or a kind not listed.
TdRoomItemAssetPtr TdController::getItemAsset(TdRoomItemType itemType, int32_t level) const {
    const AssetHolderTd* holder = AssetHolderTd::instance().get();
    if (!holder) return nullptr;
    const TdBuildingAssets& a = holder->assets;
    switch (itemType) {
        case TdRoomItemType::Bed: return getItemAssetFromList(a.listAssetBed, level, 5000);
        case TdRoomItemType::Door: return getItemAssetFromList(a.listAssetDoor, level, 1200);
        case TdRoomItemType::Turret: return getTurretAsset(a.listAssetTurret, level);
        case TdRoomItemType::EnergyTower: return getItemAssetFromList(a.listAssetEnergyTower, level, 30);
        case TdRoomItemType::RepairStation: return a.assetRepairStation;
        case TdRoomItemType::Compass: return a.assetCompass;
        case TdRoomItemType::Atm: return a.assetAtm;
        case TdRoomItemType::HolyWater: return a.assetHolyWater;
        case TdRoomItemType::EBooster: return a.assetEBooster;
        case TdRoomItemType::Refrig: return a.assetRefrig;
        case TdRoomItemType::OreCopper: return a.assetMineCopper;
        case TdRoomItemType::OreSilver: return a.assetMineSilver;
        case TdRoomItemType::OreGold: return a.assetMineGold;
        case TdRoomItemType::OreDiamond: return a.assetMineDiamond;
        default: return nullptr;
    }
}
