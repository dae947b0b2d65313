/*
 * Drives one run from its setup to its result. start() prepares the waves, tracks and hero, then
 * launches two endless routines, one for waves and one for power-ups, while update() advances the
 * clock that decides when waves begin and when the run is won. Monsters and power-ups appear only
 * while isGamePlaying() holds, the same test that gates the clock. Level-ups travel through a
 * queue whose runners finish when a choice is closed. Winning and losing share one flag, so
 * whichever comes first decides the result.
 */
#include "Game/Brakkan/SurvivorController.h"

#include <algorithm>
#include <cmath>

#include "Game/Brakkan/AssetHolderSurvivor.h"
#include "Game/Brakkan/BrakkanHero.h"
#include "Helper/CharacterHelperSvv.h"
#include "Game/Brakkan/GroupHold.h"
#include "Game/Brakkan/IngameUI.h"
#include "Game/Brakkan/Monster.h"
#include "Game/Brakkan/PickablePowerup.h"
#include "Game/Brakkan/Skill/SkillTemplates.h"
#include "Helper/SkillHelperSurvivor.h"
#include "Helper/AnalyticHelper.h"
#include "Helper/SvvDifficultyHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/Popup.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/GameRandom.h"
#include "Kestrum/Utility/ModeControllers.h"
#include "Kestrum/Utility/RunnerQueue.h"
#include "Kestrum/Utility/AsyncRunner.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Game/Brakkan/Windows/PopupResultSurvivor.h"
#include "engine/tween/Tween.h"

namespace {
constexpr float DEG = 3.14159265358979f / 180.f;
// Turns an angle and a distance into an offset: 90 degrees at distance 6 gives about (0, 6).
engine::Vector2 onCircle(float degrees, float distance) {
    return {std::cos(degrees * DEG) * distance, std::sin(degrees * DEG) * distance};
}
}  // namespace

int32_t SurvivorController::maxDurationOf(SvvDifficulty d) {
    switch (d) {
        case SvvDifficulty::Easy: return 600;
        case SvvDifficulty::Normal: return 1200;
        default: return 1800;
    }
}

bool SurvivorController::enterRun(SvvDifficulty d) {
    // The helper's levels lie one above the enum's values: value 0 is checked as level 1, and
    // winning it later reports level 2 as reached.
    if (SvvDifficultyHelper::isLocked(static_cast<int32_t>(d) + 1)) return false;
    difficulty_ = d;
    SceneHelper::performSceneTransition(SceneHelper::SCENE_SURVIVOR, 0.5f, 0.3f, 0.3f);
    return true;
}

SurvivorController::SurvivorController()
    : waitWhilePausing_(std::make_unique<engine::WaitWhile>([] {
          // The controller is looked up at each test, not captured, and with none present the wait
          // ends.
          const SurvivorController* c = instance();
          return c && c->isPausing();
      })),
      levelUpQueue_(std::make_unique<RunnerQueue>(LEVEL_UP_GAP_SECONDS)) {}

SurvivorController::~SurvivorController() = default;

void SurvivorController::awake() {
    instance_ = this;
    ModeControllers::set(ControlledMode::Survivor, this);
    if (auto recorder = SessionRecorder::instance()) recorder->setLastGameMode(GameplayType::Survivor);
    // The difficulty is static, so the value chosen before the scene change is still there for the
    // new controller.
    maxDuration_ = maxDurationOf(difficulty_);
    AnalyticHelper::logEventActuallyPlayMode(enumName(AnalyticFeature::Brakkan), enumName(difficulty_),
                                             CharacterHelperSvv::getCharacterName(CharacterHelperSvv::currentPlayerId()), false);
}

void SurvivorController::onDestroy() {
    // A newer controller may already have taken the slot, so only this one's own entry is cleared.
    if (instance_.get() == this) instance_ = nullptr;
}

void SurvivorController::start() {
    hero_ = BrakkanHero::instance();
    listMonsterWave_ = AssetHolderSurvivor::shared().listMonsterWaveAsset;
    // The run sorts its own copy of the list, and the stable sort keeps the authored order among
    // waves with equal times.
    std::stable_sort(listMonsterWave_.begin(), listMonsterWave_.end(),
                     [](const MonsterWave& a, const MonsterWave& b) { return a.appearingTime < b.appearingTime; });
    elapsedTime_ = 0;
    gameState_ = GameStateVessim::Playing;
    killedCount_ = 0;
    goldEarned_ = 0;
    // The tracks live in a shared asset, so steps taken in an earlier run would otherwise still
    // count in this one.
    for (UpgradeSingleTypeAsset& track : AssetHolderSurvivor::shared().listUpgradeAsset) track.resetIndex();
    if (BrakkanHero* h = hero_.get()) h->init();
    if (IngameUI* ui = ingameUi.get()) ui->init();
    startRoutine(spawnMonsters());
    startRoutine(spawnPickablePowerupsLoop());
}

bool SurvivorController::isGamePlaying() const {
    return gameState_ == GameStateVessim::Playing && !isPausing_ && !isMetaFeaturing_;
}

void SurvivorController::update() {
    if (!isGamePlaying()) return;
    elapsedTime_ += engine::Time::deltaTime();
    // The win sets the pause flag, so the clock stops in the frame it first reaches the length.
    if (elapsedTime_ >= static_cast<float>(maxDuration_)) onGameWin();
}

void SurvivorController::pauseGame() {
    // Set before the event goes out, so its listeners already see the run as paused.
    isPausing_ = true;
    EventManager::TriggerEvent<int>(EVENT_PAUSE);
}

void SurvivorController::resumeGame() {
    // A run that has ended stays still: its result window leaves the scene.
    if (runEnded_) return;
    isPausing_ = false;
    gameState_ = GameStateVessim::Playing;
    EventManager::TriggerEvent<int>(EVENT_RESUME);
}

void SurvivorController::onMonsterDie() {
    monsterCount_ = std::max(0, monsterCount_ - 1);
    // The count stays at INT32_MAX, since one more would overflow.
    killedCount_ = killedCount_ < INT32_MAX ? killedCount_ + 1 : killedCount_;
    if (IngameUI* ui = ingameUi.get()) ui->updateTextKilledCount();
}

void SurvivorController::onGoldEarned(int32_t amount) {
    // The sum is made in 64 bits and then clamped, so a large amount cannot overflow and a
    // negative one cannot take the gold below 0.
    goldEarned_ = static_cast<int32_t>(std::clamp<int64_t>(int64_t(goldEarned_) + amount, 0, INT32_MAX));
    EventManager::TriggerEvent(PlayerResourceUpdatedEvent{});
}

// ---- level-ups ----

void SurvivorController::onHeroLevelUp(int32_t numLevels) {
    if (numLevels <= 0) return;
    engine::Ref<SurvivorController> self(this);
    for (int32_t i = 0; i < numLevels; ++i) {
        // Each level gets its own runner, so gaining three levels at once queues three separate
        // choices.
        levelUpQueue_->enqueue(std::make_shared<AsyncRunner>([self](std::function<void()> onComplete) {
            SurvivorController* c = self.get();
            if (!c) return;
            Popup* window = nullptr;
            if (CanvasGlobal* canvas = CanvasGlobal::instance()) window = canvas->showPopupUpgradeSkill();
            // The runner is finished only by onComplete. A window takes it as its closing
            // listener; without a window it is parked in openChoice_, which is what lets
            // chooseUpgrade() act.
            if (window) window->setOnClosedListener(std::move(onComplete));
            else c->openChoice_ = std::move(onComplete);
        }));
    }
}

int32_t SurvivorController::pendingLevelUps() const { return levelUpQueue_->count(); }

void SurvivorController::chooseUpgrade(UpgradeSingleTypeAsset& track) {
    if (!openChoice_) return;
    takeNextStep(track);
    // Moved out and cleared before the call, because done() may let the queue open the next choice
    // and store a new function in openChoice_. Clearing it afterwards would drop that one.
    std::function<void()> done = std::move(openChoice_);
    openChoice_ = nullptr;
    done();
}

void SurvivorController::takeNextStep(UpgradeSingleTypeAsset& track) {
    if (track.isFullyUpgraded()) return;
    // Applied before the index moves; the other order would pass over a step.
    upgradeSkill(track.getNextStep());
    track.indexIncrement();
}

void SurvivorController::upgradeSkill(const SkillUpgradeStep& step) {
    // Only types that can level up are counted here, but the hero receives the step in either
    // case.
    if (SkillHelperSurvivor::canSkillLevelUp(step.type)) ++upgradingLevels_[step.type];
    if (BrakkanHero* h = hero_.get()) h->upgradeSkill(step);
}

int32_t SurvivorController::getCurrentUpgradingLevel(SvvUpgradeType type) const {
    const auto it = upgradingLevels_.find(type);
    return it == upgradingLevels_.end() ? 0 : it->second;
}

std::vector<UpgradeSingleTypeAsset>& SurvivorController::upgradeTracks() const {
    // These are the shared asset's own tracks, so advancing one through this reference advances it
    // for the whole run.
    return AssetHolderSurvivor::shared().listUpgradeAsset;
}

std::string SurvivorController::upgradeTrackIcon(SvvUpgradeType type) const {
    return SvvSkillTemplates::iconOf(static_cast<int32_t>(type));
}

int32_t SurvivorController::getSkillCurrentCount(SvvUpgradeType type) const {
    const BrakkanHero* h = hero_.get();
    return h ? h->getSkillCurrentCount(type) : 0;
}

void SurvivorController::fakeHeroLevelUp(int32_t numLevels) {
    if (BrakkanHero* h = hero_.get()) h->fakeLevelUp(numLevels);
}

// ---- the end ----

void SurvivorController::onGameWin() {
    if (runEnded_) return;
    // From here on resumeGame() does nothing, so the run stays paused through the delay and a
    // later loss cannot replace the win.
    runEnded_ = true;
    result_ = GameResult::Win;
    pauseGame();
    if (engine::GameObject* light = fxDawnLight.get()) light->setActive(true);
    EventManager::TriggerEvent<int>(EVENT_TIME_UP);
    engine::Ref<SurvivorController> self(this);
    // The result waits 4 seconds, and the reference is checked then because the controller may be
    // gone by that time.
    engine::Tween::delayedCall(RESULT_DELAY_SECONDS, [self] {
        SurvivorController* run = self.get();
        if (!run) return;
        // The next difficulty opens in the frame the result's reward is owed: a kill during the
        // delay must not keep the one without the other.
        SvvDifficultyHelper::setReachedLevel(static_cast<int32_t>(run->difficulty_) + 2);
        if (CanvasGlobal* canvas = CanvasGlobal::instance())
            PopupResultSurvivor::takeResult(canvas->showPopupResultSurvivor(GameResult::Win), GameResult::Win);
    }).setLink(gameObject());
}

// Unlike a win, a loss shows its result at once and reports no new difficulty level.
void SurvivorController::onGameLose() {
    if (runEnded_) return;
    runEnded_ = true;
    result_ = GameResult::Lose;
    pauseGame();
    if (CanvasGlobal* canvas = CanvasGlobal::instance())
        PopupResultSurvivor::takeResult(canvas->showPopupResultSurvivor(GameResult::Lose), GameResult::Lose);
}

// ---- waves ----

int32_t SurvivorController::nextWaveIndex() const {
    const int32_t count = static_cast<int32_t>(listMonsterWave_.size());
    // With 3 waves, a current index of -1 gives 0, 0 gives 1, and 2 stays at 2, so the last wave
    // is served again at later checks. An empty list gives -1, which both routines rule out before
    // they index.
    return std::min(currentWaveIndex_ + 1, count - 1);
}

engine::Routine SurvivorController::spawnMonsters() {
    co_await engine::nextFrame();
    engine::WaitForSeconds check(WAVE_CHECK_SECONDS);
    while (true) {
        // Sampled before the wait, so a check that began during a pause starts nothing, even if
        // play has resumed meanwhile.
        const bool wasPlaying = isGamePlaying();
        co_await check;
        if (!wasPlaying || listMonsterWave_.empty()) continue;
        const MonsterWave& next = listMonsterWave_[static_cast<size_t>(nextWaveIndex())];
        // Started without being awaited, so a wave with a long spawn duration can overlap the ones
        // after it.
        if (elapsedTime_ >= next.appearingTime) startRoutine(spawnNextWave());
    }
}

engine::Routine SurvivorController::spawnNextWave() {
    if (listMonsterWave_.empty()) co_return;
    // Read before the index moves on the next line; the other order would skip a wave. The copy
    // stays with the routine for all the frames it lasts.
    const MonsterWave wave = listMonsterWave_[static_cast<size_t>(nextWaveIndex())];
    currentWaveIndex_ = nextWaveIndex();
    const int32_t count = std::max(0, wave.count);
    std::vector<float> timing(static_cast<size_t>(count));
    if (wave.isGrouped) {
        // A duration of 10 with a count of 4 makes the formations due at 0, 2.5, 5 and 7.5
        // seconds.
        for (int32_t i = 0; i < count; ++i) timing[size_t(i)] = wave.spawnDuration / float(count) * float(i);
    } else {
        for (float& t : timing) t = GameRandom::value() * wave.spawnDuration;
        // The loop below looks only at the next time in line, so the random times must be in
        // ascending order.
        std::sort(timing.begin(), timing.end());
    }
    int32_t spawned = 0;
    const float startTime = engine::Time::time();
    float spawnAngle = GameRandom::value() * 360.f;
    while (spawned < count) {
        // At most one formation or clump appears per frame, even when several times have passed.
        if (isGamePlaying() && timing[size_t(spawned)] < engine::Time::time() - startTime) {
            if (wave.isGrouped) {
                // In a grouped wave the count is a number of formations, not of monsters.
                spawnMonsterGroup(wave);
                ++spawned;
            } else {
                const int32_t made = spawnMonsterClump(wave, spawnAngle);
                monsterCount_ += made;
                // A clump uses up one time per monster: 4 made at index 0 moves on to index 4. At
                // least 1 is counted, so a template that cannot be built does not keep the routine
                // running forever.
                spawned += std::max(1, made);
            }
        }
        co_await engine::nextFrame();
    }
}

Monster* SurvivorController::makeMonster(const MonsterWave& wave) {
    engine::Transform* container = monsterContainer.get();
    engine::GameObject* go = engine::Resources::instantiate(wave.monster, container ? container->gameObject() : nullptr);
    if (!go) return nullptr;
    Monster* monster = go->getComponent<Monster>();
    if (!monster) {
        engine::Log::error("SurvivorController: the template '" + wave.monster + "' has no Monster");
        // Removed again, so a template without the component leaves no stray object under the
        // container.
        engine::destroy(go);
        return nullptr;
    }
    monster->setKillingXp(wave.killingXp);
    return monster;
}

int32_t SurvivorController::spawnMonsterClump(const MonsterWave& wave, float& spawnAngle) {
    const BrakkanHero* h = hero_.get();
    const engine::Vector3 heroPos = h ? h->transform()->position() : engine::Vector3{};
    const bool equally = wave.shape == SpawnShape::Equally;
    // Equally spread monsters stand on one exact circle of radius 6; the others appear 6 to 7.8
    // units away.
    const float distance = equally ? SPAWNING_RADIUS : SPAWNING_RADIUS * GameRandom::range(1.0f, 1.3f);
    const engine::Vector2 offset = onCircle(spawnAngle, distance);
    const engine::Vector3 point{heroPos.x + offset.x, heroPos.y + offset.y, 0};
    // A wave smaller than the smallest clump, 3, places its monsters singly, as an equally spread
    // wave does.
    const int32_t size = equally || wave.count < monsterClumpSize.min ? 1 : monsterClumpSize.random();
    int32_t made = 0;
    for (int32_t i = 0; i < size; ++i) {
        Monster* monster = makeMonster(wave);
        if (!monster) break;
        engine::Vector3 p = point;
        // The first monster takes the point itself; the others are shifted by 0.2 to 0.5 on each
        // axis, to either side, so they do not all stack on it.
        if (i > 0) {
            const float dx = GameRandom::range(0.2f, 0.5f) * (GameRandom::range(0, 2) == 0 ? -1.f : 1.f);
            const float dy = GameRandom::range(0.2f, 0.5f) * (GameRandom::range(0, 2) == 0 ? -1.f : 1.f);
            p.x += dx;
            p.y += dy;
        }
        monster->placeAt(p);
        ++made;
    }
    // The angle belongs to the caller and carries over to the next call. With a count of 8 it
    // advances by 45 degrees and wraps, for example from 330 to 15.
    spawnAngle = equally ? std::fmod(spawnAngle + 360.f / float(std::max(1, wave.count)), 360.f) : GameRandom::value() * 360.f;
    return made;
}

void SurvivorController::spawnMonsterGroup(const MonsterWave& wave) {
    GroupHold* hold = groupHold.get();
    const BrakkanHero* h = hero_.get();
    if (!hold || !h) return;
    // The hold is turned and moved to the hero before its points are handed out, so the formation
    // is laid around the place where the hero stands now.
    hold->transform()->setRotationZ(GameRandom::value() * 360.f);
    hold->transform()->setPosition(h->transform()->position());
    for (int32_t i = 0; i < hold->count(); ++i) {
        Monster* monster = makeMonster(wave);
        if (!monster) break;
        monster->setMovementByPair(hold->startPoint(i), hold->endPoint(i));
    }
}

Monster* SurvivorController::findClosestMonster() const {
    // The live monsters are the ones under the container: formation monsters count too.
    const engine::Transform* container = monsterContainer.get();
    const BrakkanHero* h = hero_.get();
    if (!container || !h) return nullptr;
    const engine::Vector3 heroPos = h->transform()->position();
    Monster* best = nullptr;
    float bestDistance = 0;
    for (engine::Transform* child : container->children()) {
        if (!child->gameObject()->activeInHierarchy()) continue;
        Monster* monster = child->gameObject()->getComponent<Monster>();
        // A dying monster can still be under the container, but it is no longer a target.
        if (!monster || monster->isDying()) continue;
        const engine::Vector3 p = child->position();
        // Squared distances sort in the same order as real ones, so no root is needed. On a tie
        // the monster found first stays.
        const float d = (p.x - heroPos.x) * (p.x - heroPos.x) + (p.y - heroPos.y) * (p.y - heroPos.y);
        if (!best || d < bestDistance) {
            best = monster;
            bestDistance = d;
        }
    }
    return best;
}

// ---- power-ups ----

engine::Routine SurvivorController::spawnPickablePowerupsLoop() {
    co_await engine::nextFrame();
    float timer = powerupInterval.random();
    while (true) {
        if (isGamePlaying()) {
            // Only frames in play are counted, so a pause does not use up the interval.
            timer -= engine::Time::deltaTime();
            if (timer <= 0) {
                dropPowerups();
                timer = powerupInterval.random();
            }
        }
        co_await engine::nextFrame();
    }
}

void SurvivorController::dropPowerups() {
    const BrakkanHero* h = hero_.get();
    if (!h) return;
    const engine::Vector3 heroPos = h->transform()->position();
    const int32_t n = GameRandom::range(1, 3);
    for (int32_t i = 0; i < n; ++i) {
        const std::string& path = GameRandom::range(0, 2) == 0 ? prefabPowerupHealth : prefabPowerupCoin;
        // Each drop gets its own direction and lies 6 to 12 units from the hero.
        const engine::Vector2 offset = onCircle(GameRandom::value() * 360.f, SPAWNING_RADIUS * GameRandom::range(1.f, 2.f));
        // No parent is given, so pickups stay out of the monster container that
        // findClosestMonster() searches.
        engine::GameObject* go = engine::Resources::instantiate(path);
        if (go) go->transform()->setPosition({heroPos.x + offset.x, heroPos.y + offset.y, 0});
    }
}
