/*
 * Runs one day battle from loading its stage to its single result. start() builds a pool for each
 * enemy kind and starts the clock; every unpaused frame then advances the run's own time, tells
 * the listeners and lets the waves spawn. Kills count toward the next level-up and toward the win.
 * Upgrade picks, boss wheels and window holds pause the run, and it goes on when none of them is
 * left. The lists of enemies on the field also serve the aiming of projectiles.
 */
#include "Game/Day/GameController.h"

#include <algorithm>

#include "Game/Day/Enemy.h"
#include "Game/Day/DayTemplates.h"
#include "Records/EnemyAsset.h"
#include "Game/Day/Hero.h"
#include "Helper/StageHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/Popup.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/ObjectPoolerInactive.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/ModeControllers.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Kestrum/Utility/TExtension.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {

// The format must contain {0}: without it find() returns npos and replace() throws.
std::string filled(const char* format, int32_t id) {
    std::string s(format);
    s.replace(s.find("{0}"), 3, std::to_string(id));
    return s;
}

// Removes the first entry that is `enemy` (or an entry whose enemy is gone).
void eraseEnemy(std::vector<engine::Ref<Enemy>>& list, const Enemy* enemy) {
    const auto it = std::find_if(list.begin(), list.end(), [enemy](const engine::Ref<Enemy>& e) { return e.get() == enemy; });
    if (it != list.end()) list.erase(it);
}

// Left squared because it is used for comparing distances, where the root would change nothing.
float sqrDistance(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

const TcGetter<float>& GameController::timeGetter() {
    // The controller is looked up at each call, so a kept getter goes on working in a later run
    // and gives 0 between runs.
    static const TcGetter<float> getter = [] {
        GameController* c = instance();
        return c ? c->time() : 0.f;
    };
    return getter;
}

const TcGetter<float>& GameController::deltaTimeGetter() {
    static const TcGetter<float> getter = [] {
        GameController* c = instance();
        return c ? c->deltaTime() : 0.f;
    };
    return getter;
}

void GameController::awake() {
    instance_ = this;
    ModeControllers::set(ControlledMode::Day, this);
    StageHelper::setDayRunCheck([] { return GameController::instance() != nullptr; });
    DayTemplates::setLayerMatrix(true);
}

void GameController::onDestroy() {
    DayTemplates::setLayerMatrix(false);
    // Clears the entry only if it is still this controller's, so a successor that has already
    // registered is not removed.
    if (ModeControllers::get(ControlledMode::Day) == this) ModeControllers::set(ControlledMode::Day, nullptr);
}

void GameController::start() {
    timeScale_ = 1;
    // One before the first wave, because initNewWave() counts up before it reads.
    spawningWaveIndex_ = -1;
    // The test stage counts from 1 and the index from 0: stage 3 becomes index 2.
    if (testStage) RunEntry::dayStageIndex = stageForTest - 1;
    totalEnemyCount_ = 0;
    if (std::optional<StageAsset> stage = StageAsset::load(stageId())) {
        stageAsset_ = std::move(*stage);
        hasStage_ = true;
    } else {
        // A stage that cannot be read is not played: nothing spawns and the run goes back home.
        engine::Log::error("GameController: day stage " + std::to_string(stageId()) + " cannot be played; back home");
        stageAsset_ = StageAsset{};
        hasStage_ = false;
        SceneHelper::performSceneTransition(SceneHelper::SCENE_HOME, 1.2f, 0.5f, 0.3f);
    }
    for (EnemyWave& wave : stageAsset_.listWave) {
        wave.calculateEnemyCount();
        totalEnemyCount_ += wave.enemyCount;
        for (const WaveStep& step : wave.listWaveStep) {
            // A kind that appears in several steps or waves shares one pool.
            if (mapEnemyPooler_.count(step.enemyId)) continue;
            engine::GameObject* go = engine::GameObject::create(filled(FORMAT_ENEMY_POOL, step.enemyId));
            if (enemyContainer) go->transform()->setParent(enemyContainer.get(), false);
            auto* pool = go->addComponent<ObjectPooler>();
            pool->initSize = enemyPoolInitSize;
            pool->setPrefab(ResourceLoader::pathOf(ResourceLoader::FOLDER_ENEMY, step.enemyId));
            mapEnemyPooler_[step.enemyId] = pool;
        }
    }
    // Without a stage the clock does not start, so time stands still and no wave begins; the event
    // below is still sent.
    if (hasStage_) startRoutine(clockRoutine());
    EventManager::TriggerEvent(OnNewGameInitialized{});
}

engine::Routine GameController::clockRoutine() {
    co_await engine::seconds(START_DELAY);
    while (true) {
        // The pause is waited out before the frame, so paused time is not added to the run's
        // clock.
        co_await waitWhilePausing_;
        gameplayFrame(engine::Time::deltaTime());
    }
}

void GameController::gameplayFrame(float engineStep) {
    // An engine step of 0.02 at time scale 2 moves the run by 0.04. Time and step are stored
    // before the signal goes out, so listeners that ask the controller see the same frame;
    // spawning comes after them.
    const float dt = engineStep * timeScale_;
    time_ += dt;
    deltaTime_ = dt;
    onGameplayFrame().emit(dt);
    waveStep();
}

void GameController::waveStep() {
    if (time_ >= nextWaveTime_ && spawningWaveIndex_ < totalWaveCount()) initNewWave();
    if (!waveData_.hasSpawnedAllEnemies()) {
        const EnemySpawningTime next = waveData_.getNextStep();
        // At most one enemy appears per frame; if several are due, the others follow in the next
        // frames.
        if (time_ >= waveData_.startTime + next.time) {
            ++waveData_.nextIndex;
            spawnEnemy(next.enemyId);
        }
    }
}

void GameController::initNewWave() {
    ++spawningWaveIndex_;
    // With three waves the fourth call leaves the index at 3 and starts nothing, and waveStep()
    // then stops asking for more.
    if (spawningWaveIndex_ >= totalWaveCount()) return;
    waveData_.startNewWave(time_);
    const EnemyWave& wave = stageAsset_.listWave[static_cast<size_t>(spawningWaveIndex_)];
    // The window grows with the wave: twice the enemies get twice the time to appear. The next
    // wave is timed from the end of this window plus the gap.
    const float window = static_cast<float>(wave.enemyCount) * SPAWN_TIME_PER_ENEMY;
    nextWaveTime_ = time_ + window + WAVE_GAP;
    for (const WaveStep& step : wave.listWaveStep)
        for (int32_t i = 0; i < step.number; ++i)
            waveData_.listSpawningTime.push_back({step.enemyId, engine::Random::range(0.f, window)});
    // Each enemy drew its own random moment, so the kinds mix. Sorting is needed because
    // waveStep() looks at the next entry alone and would be held up by a late one in front.
    std::stable_sort(waveData_.listSpawningTime.begin(), waveData_.listSpawningTime.end(),
                     [](const EnemySpawningTime& a, const EnemySpawningTime& b) { return a.time < b.time; });
}

void GameController::spawnEnemy(int32_t enemyId) {
    ObjectPooler* pool = getEnemyPooler(enemyId);
    if (!pool || !spawningPointLeft || !spawningPointRight) return;
    const float left = spawningPointLeft->position().x;
    const float right = spawningPointRight->position().x;
    // The two points may stand either way round. The factor pulls the result toward x = 0: points
    // at -4 and 4 give places from -3.8 to 3.8.
    const float x = engine::Random::range(std::min(left, right), std::max(left, right)) * 0.95f;
    const float y = spawningPointRight->position().y;
    Enemy* enemy = pool->pullCastedObjectNSetPosition<Enemy>({x, y, 0}, true);
    if (!enemy) {
        engine::Log::error("GameController: the template of day enemy " + std::to_string(enemyId) + " has no Enemy");
        return;
    }
    enemy->setData(enemyId);
    addEnemyToListAll(enemy);
    if (enemy->isBoss())
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupBossIncoming();
    // Minis from a split join the list without passing through here, so these two counters leave
    // them out.
    ++spawnedCount_;
    ++aliveCount_;
}

ObjectPooler* GameController::getEnemyPooler(int32_t id) const {
    const auto it = mapEnemyPooler_.find(id);
    return it == mapEnemyPooler_.end() ? nullptr : it->second.get();
}

void GameController::addEnemyToListAll(Enemy* enemy) { listEnemy_.emplace_back(enemy); }

// Both lists are cleared of the enemy, so that aiming does not pick it from the nearby list after
// it has left the field.
void GameController::removeEnemyFromListAll(Enemy* enemy) {
    eraseEnemy(listEnemy_, enemy);
    eraseEnemy(listEnemyNearby_, enemy);
}

void GameController::addToListNearby(Enemy* enemy) { listEnemyNearby_.emplace_back(enemy); }

void GameController::removeFromListNearby(Enemy* enemy) { eraseEnemy(listEnemyNearby_, enemy); }

void GameController::onEnemyDie(Enemy* enemy) {
    if (!enemy) return;
    removeEnemyFromListAll(enemy);
    engine::GameObject* go = enemy->gameObject();
    // Place, id and boss flag are copied while the enemy is still active, for use further down and
    // in the delayed call.
    const engine::Vector3 at = enemy->position();
    const int32_t id = enemy->enemyAsset().id;
    const bool isBoss = enemy->isBoss();
    go->setActive(false);
    engine::Ref<engine::GameObject> body(go);
    engine::Ref<GameController> self(this);
    TExtension::invokeDelayed(this, 0, [self, body, id] {
        // Controller and body are checked again when the call runs, as either may be gone by then.
        if (!self || !body) return;
        if (ObjectPooler* pool = self->getEnemyPooler(id)) pool->pushObject(body.get());
    });
    ++totalKilledEnemy_;
    ++killedCountInLevelingWave_;
    // This count is not reset with the one above it; it keeps the finished wave's value until
    // onUpgradePickClosed() brings the two together.
    ++externalKilledCountInLevelingWave_;
    --aliveCount_;
    OnEnemyDie::trigger(engine::Ref<Enemy>(enemy));
    if (ObjectPooler* fx = fxEnemyDiePooler.get()) fx->pullObjectNSetPosition(at, true);

    const int32_t target = levelingWaveIndex_ < totalWaveCount()
                               ? stageAsset_.listWave[static_cast<size_t>(levelingWaveIndex_)].enemyCount
                               : 0;
    // Kills count whichever wave the enemy came from. With waves of 10 and 15, the tenth kill
    // resets the count and levels up; from the fifteenth after that, each kill checks for the win
    // instead.
    if (killedCountInLevelingWave_ >= target) {
        if (levelingWaveIndex_ < totalWaveCount() - 1) {
            killedCountInLevelingWave_ = 0;
            levelingWaveIndex_ += 1;
            levelUp();
        } else {
            checkVictory();
        }
    }
    // Comes after the win check, so a boss whose death ends the run opens no wheel.
    if (gameResult_ == GameResult::None && isBoss) openBossWheel();
}

void GameController::levelUp() {
    // Paused even when the pick has to wait in the queue.
    gameState_ = GameState::Paused;
    // One pick at a time: a level-up reached while a pick is open opens when that one closes.
    if (isUpgradePickOpen_) {
        ++queuedLevelUps_;
        return;
    }
    openUpgradePick();
}

void GameController::openUpgradePick() {
    isUpgradePickOpen_ = true;
    CanvasGlobal* canvas = CanvasGlobal::instance();
    Popup* window = canvas ? canvas->showPopupUpgradeSkill() : nullptr;
    if (window) {
        engine::Ref<GameController> self(this);
        window->setOnClosedListener([self] {
            if (self) self->onUpgradePickClosed();
        });
    }
}

void GameController::onUpgradePickClosed() {
    // A repeated close report is ignored, so it cannot use up a queued pick.
    if (!isUpgradePickOpen_) return;
    isUpgradePickOpen_ = false;
    externalKilledCountInLevelingWave_ = killedCountInLevelingWave_;
    EventManager::TriggerEvent(OnIngameLevelIncreased{});
    // Two level-ups queued behind an open pick give two more picks in a row; returning here keeps
    // the run paused between them.
    if (queuedLevelUps_ > 0) {
        --queuedLevelUps_;
        openUpgradePick();
        return;
    }
    releaseWindowPause();
}

void GameController::openBossWheel() {
    gameState_ = GameState::Paused;
    // A count rather than a flag, since another boss may fall before the first wheel is closed.
    ++openBossWheels_;
    CanvasGlobal* canvas = CanvasGlobal::instance();
    Popup* window = canvas ? canvas->showPopupBossWheel() : nullptr;
    if (window) {
        engine::Ref<GameController> self(this);
        window->setOnClosedListener([self] {
            if (self) self->onBossWheelClosed();
        });
    }
}

void GameController::onBossWheelClosed() {
    if (openBossWheels_ <= 0) return;
    --openBossWheels_;
    releaseWindowPause();
}

// Holds add up: two calls need two of releaseWindowHold() before the run can go on.
void GameController::holdForWindow() {
    ++windowHolds_;
    pause();
}

void GameController::releaseWindowHold() {
    if (windowHolds_ <= 0) return;
    --windowHolds_;
    releaseWindowPause();
}

void GameController::releaseWindowPause() {
    // Every closing window comes through here, so the order of closing does not matter: the last
    // one lets the run go on. An ended run stays as it is.
    if (isUpgradePickOpen_ || openBossWheels_ > 0 || windowHolds_ > 0 || isGameEnded()) return;
    gameState_ = GameState::Playing;
}

void GameController::checkVictory() {
    if (gameResult_ != GameResult::None) return;
    // Both conditions are needed: the kill total covers the waves' enemies, and the empty list
    // covers minis, which that total leaves out.
    if (totalKilledEnemy_ >= totalEnemyCount_ && listEnemy_.empty()) {
        gameResult_ = GameResult::Win;
        finishResult();
    }
}

void GameController::quitGame() {
    // Quitting during the delay after the wall broke ends the run at once; the delayed call then
    // finds the result finished and shows nothing more.
    if (hasFinishedResult_) return;
    gameResult_ = GameResult::Lose;
    gameState_ = GameState::Paused;
    finishResult();
}

void GameController::onWallBroken() {
    if (isWallBroken_) return;
    isWallBroken_ = true;
    // A run already won keeps its result.
    if (gameResult_ == GameResult::None) gameResult_ = GameResult::Lose;
    engine::Ref<GameController> self(this);
    TExtension::invokeDelayed(this, DEFEAT_DELAY, [self] {
        if (!self) return;
        self->gameState_ = GameState::Paused;
        self->finishResult();
    });
}

void GameController::finishResult() {
    // One result per run.
    if (hasFinishedResult_) return;
    hasFinishedResult_ = true;
    // Recorded before the result window opens, so the result is already there for it.
    if (SessionRecorder* recorder = SessionRecorder::instance().get()) recorder->setLastGameResult(gameResult_);
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupResult();
}

Enemy* GameController::getRandomEnemy() const {
    if (listEnemy_.empty()) return nullptr;
    // May still be null when the drawn entry's enemy is gone, so callers have to check.
    return listEnemy_[static_cast<size_t>(engine::Random::range(0, static_cast<int>(listEnemy_.size())))].get();
}

Enemy* GameController::getClosestEnemyWithPosition(engine::Vector3 pos) const {
    return closestOfFirst(pos, listEnemy_.size());
}

// Looks at the first `limit` entries in list order, not at the nearest ones overall, which bounds
// the work in a crowd. Entries whose enemy is gone are skipped, a tie keeps the earlier one, and
// null means none was found.
Enemy* GameController::closestOfFirst(engine::Vector3 pos, size_t limit) const {
    Enemy* best = nullptr;
    float bestDistance = 0;
    const size_t n = std::min(limit, listEnemy_.size());
    for (size_t i = 0; i < n; ++i) {
        Enemy* e = listEnemy_[i].get();
        if (!e) continue;
        const float d = sqrDistance(e->position(), pos);
        if (!best || d < bestDistance) {
            best = e;
            bestDistance = d;
        }
    }
    return best;
}

// Spreads the shots of one volley by index. Shot 0 takes the first nearby enemy or else the
// closest, shot 1 one of the first two nearby or listed, and later shots the middle of the list:
// with 7 enemies, entry 3.
Enemy* GameController::getEnemyTargetForProjectile(int32_t bulletIndex) const {
    const auto closest = [this] {
        Hero* hero = Hero::instance();
        // Without a hero or shooting point the distance is measured from the world's origin.
        const engine::Vector3 from = hero && hero->shootingPoint ? hero->shootingPoint->position() : engine::Vector3{};
        return closestOfFirst(from, CLOSEST_SEARCH_LIMIT);
    };
    const auto oneOfFirstTwo = [](const std::vector<engine::Ref<Enemy>>& list) {
        return list[static_cast<size_t>(engine::Random::range(0, 2))].get();
    };
    Enemy* choice = nullptr;
    if (bulletIndex >= 2) {
        if (listEnemy_.empty()) return nullptr;
        choice = listEnemy_[listEnemy_.size() / 2].get();
    } else if (bulletIndex == 1) {
        if (listEnemyNearby_.size() >= 2) choice = oneOfFirstTwo(listEnemyNearby_);
        else if (listEnemyNearby_.size() == 1) choice = listEnemyNearby_[0].get();
        else if (listEnemy_.size() >= 2) choice = oneOfFirstTwo(listEnemy_);
        else choice = closest();
    } else {
        choice = listEnemyNearby_.empty() ? closest() : listEnemyNearby_[0].get();
    }
    // The chosen entry may have lost its enemy, or the search found none among the first; a random
    // entry is tried then.
    if (!choice && !listEnemy_.empty()) return getRandomEnemy();
    return choice;
}

ObjectPooler* GameController::getEnemyProjectilePooler(int32_t id) {
    const auto it = mapEnemyProjectilePooler_.find(id);
    // These pools are made when first asked for, unlike the enemy pools of start(); one whose
    // object is gone is made anew and replaces the old entry.
    if (it != mapEnemyProjectilePooler_.end() && it->second) return it->second.get();
    engine::GameObject* go = engine::GameObject::create(filled(FORMAT_PROJECTILE_POOL, id));
    if (enemyContainer) go->transform()->setParent(enemyContainer.get(), false);
    go->transform()->setLocalScale({1, 1, 1});
    auto* pool = go->addComponent<ObjectPoolerInactive>();
    mapEnemyProjectilePooler_[id] = pool;
    pool->setPrefab(ResourceLoader::pathOf(ResourceLoader::FOLDER_ENEMY_PROJECTILE, id));
    return pool;
}

UpgradePickHero* GameController::upgradePickHero() const { return Hero::instance(); }
