#pragma once
// The day controller: the one controller of the day scene. It loads the selected day stage, keeps
// one enemy pool per enemy kind, runs the mode's own clock (which stops while paused and follows
// the mode's time scale), spawns the waves on schedule, counts kills, pauses for the level-up pick
// and the boss wheel, decides victory and defeat, and answers the skills' target queries.
//
// Everything that moves in a day run does its per-frame step from `onGameplayFrame` and reads
// `time` and `deltaTime`, so pausing the controller freezes the whole mode while windows and
// their animations (engine time) go on.
//
// Pauses have reasons: an open level-up pick, each open boss wheel, and each window the player
// opens over the run (the quit dialog, the spell preview). The run goes on only when the last of
// them has closed, and never once it has its result; a level-up reached while a pick is open
// waits until that pick has closed and then opens its own.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Game/Day/DayFrameAction.h"
#include "Records/SkillAsset/SkillEnums.h"
#include "Records/StageAsset.h"
#include "Helper/RunEntry.h"
#include "Game/Day/WaveData.h"
#include "Kestrum/Utility/Delegates.h"
#include "Kestrum/Utility/ObjectPooler.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "Popup/DayUpgradeRun.h"
#include "engine/core/Core.h"

class Enemy;

enum class GameState : int32_t { Playing = 0, Paused = 1 };

class GameController : public engine::Behaviour, public DayUpgradeRun {
public:
    static constexpr float SPAWN_TIME_PER_ENEMY = 0.4f;  // width of a wave's spawn window per enemy
    static constexpr float WAVE_GAP = 5.f;               // between a spawn window's end and the next wave
    static constexpr float START_DELAY = 1.f;            // engine seconds before the first gameplay frame
    static constexpr float DEFEAT_DELAY = 1.f;           // engine seconds from the wall's break to the result
    static constexpr int32_t CLOSEST_SEARCH_LIMIT = 10;
    static constexpr const char* FORMAT_PROJECTILE_POOL = "EnemyProjectilePool_{0}";
    static constexpr const char* FORMAT_ENEMY_POOL = "EnemyPool_{0}";

    // The day stage played (RunEntry::dayStageIndex + 1); the game entry writes it before the scene loads.
    static int32_t stageId() { return RunEntry::dayStageIndex + 1; }
    static GameController* instance() { return instance_.get(); }
    // The live controller's clock and step (0 without one); timed effects on day enemies run on them.
    static const TcGetter<float>& timeGetter();
    static const TcGetter<float>& deltaTimeGetter();
    // The end time of something that lasts `offset` seconds from now on the day clock.
    static float getTimeWithOffset(float offset) { return timeGetter()() + offset; }

    // ---- authored on the scene object ----
    bool testStage = false;
    int32_t stageForTest = 1;  // counted from 1
    bool testHero = false;
    int32_t heroIdForTesting = 1;
    bool testSkill = false;
    std::vector<HeroSkillId> listSkillForTest;
    std::vector<int32_t> listUpgradeAssetIdForTest;
    engine::Ref<engine::Transform> enemyContainer;
    engine::Ref<engine::Transform> spawningPointLeft;
    engine::Ref<engine::Transform> spawningPointRight;
    int32_t enemyPoolInitSize = 4;  // the enemy pools' first fill
    engine::Ref<ObjectPooler> fxEnemyDiePooler;

    // ---- what the HUD and the windows call ----
    void pause() { gameState_ = GameState::Paused; }
    // Goes on unless a window still holds the run or the run has its result.
    void resume() { releaseWindowPause(); }
    // A window the player opened over the run holds it paused until its release.
    void holdForWindow();
    void releaseWindowHold();
    int32_t windowHoldCount() const { return windowHolds_; }
    // Gives up: a loss, paused, and the result.
    void quitGame();
    void setRefreshedUpgrade() override { hasAlreadyRefreshedUpgrade_ = true; }
    bool hasAlreadyRefreshedUpgrade() const override { return hasAlreadyRefreshedUpgrade_; }
    UpgradePickHero* upgradePickHero() const override;
    // Applies from the next gameplay frame.
    void setTimeScale(float timeScale) { timeScale_ = timeScale; }
    float timeScale() const { return timeScale_; }
    // The on-closed actions the level-up pick and the boss wheel are given: the level-up end, and
    // the end of one boss wheel. Each acts only while its window is owed a close.
    void onUpgradePickClosed();
    void onBossWheelClosed();
    bool isUpgradePickOpen() const { return isUpgradePickOpen_; }
    int32_t openBossWheelCount() const { return openBossWheels_; }
    int32_t queuedLevelUpCount() const { return queuedLevelUps_; }

    int32_t totalWaveCount() const { return static_cast<int32_t>(stageAsset_.listWave.size()); }
    int32_t levelNumber() const { return levelingWaveIndex_ + 1; }
    bool isGameEnded() const { return gameResult_ == GameResult::Win || gameResult_ == GameResult::Lose; }
    float time() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    GameState gameState() const { return gameState_; }
    GameResult gameResult() const { return gameResult_; }
    bool isWallBroken() const { return isWallBroken_; }
    bool hasStage() const { return hasStage_; }
    // The result has been recorded and its window asked for (once per run).
    bool hasFinishedResult() const { return hasFinishedResult_; }
    const StageAsset& stageAsset() const { return stageAsset_; }
    int32_t totalEnemyCount() const { return totalEnemyCount_; }
    int32_t totalKilledEnemy() const { return totalKilledEnemy_; }
    int32_t spawnedCount() const { return spawnedCount_; }
    int32_t aliveCount() const { return aliveCount_; }
    int32_t spawningWaveIndex() const { return spawningWaveIndex_; }
    float nextWaveTime() const { return nextWaveTime_; }
    int32_t levelingWaveIndex() const { return levelingWaveIndex_; }
    int32_t killedCountInLevelingWave() const { return killedCountInLevelingWave_; }
    int32_t externalKilledCountInLevelingWave() const { return externalKilledCountInLevelingWave_; }
    const WaveData& waveData() const { return waveData_; }
    // The per-frame action of the day mode (argument: the frame's step on the day clock).
    static engine::Signal<float>& onGameplayFrame() { return DayFrameAction::signal(); }

    // ---- what the skills, the enemies and the wall call ----
    Enemy* getRandomEnemy() const;
    Enemy* getClosestEnemyWithPosition(engine::Vector3 pos) const;
    Enemy* getEnemyTargetForProjectile(int32_t bulletIndex) const;
    const std::vector<engine::Ref<Enemy>>& listEnemy() const { return listEnemy_; }
    const std::vector<engine::Ref<Enemy>>& listEnemyNearby() const { return listEnemyNearby_; }
    void addEnemyToListAll(Enemy* enemy);
    void removeEnemyFromListAll(Enemy* enemy);
    void addToListNearby(Enemy* enemy);
    void removeFromListNearby(Enemy* enemy);
    void onEnemyDie(Enemy* enemy);
    void onEnemyMiniDie() { checkVictory(); }
    ObjectPooler* getEnemyProjectilePooler(int32_t id);
    ObjectPooler* getEnemyPooler(int32_t id) const;
    void onWallBroken();

    const char* typeName() const override { return "GameController"; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    engine::Routine clockRoutine();
    void gameplayFrame(float engineStep);
    void waveStep();
    void initNewWave();
    void spawnEnemy(int32_t enemyId);
    void levelUp();
    void openUpgradePick();
    void openBossWheel();
    // The run goes on once no window holds it.
    void releaseWindowPause();
    void checkVictory();
    void finishResult();
    Enemy* closestOfFirst(engine::Vector3 pos, size_t limit) const;

    static inline engine::Ref<GameController> instance_;

    StageAsset stageAsset_;
    bool hasStage_ = false;
    GameState gameState_ = GameState::Playing;
    float time_ = 0;
    float deltaTime_ = 0;
    float timeScale_ = 1;
    float nextWaveTime_ = 0;
    std::vector<engine::Ref<Enemy>> listEnemy_;
    std::vector<engine::Ref<Enemy>> listEnemyNearby_;
    bool hasAlreadyRefreshedUpgrade_ = false;
    int32_t levelingWaveIndex_ = 0;
    int32_t killedCountInLevelingWave_ = 0;
    int32_t externalKilledCountInLevelingWave_ = 0;
    int32_t totalKilledEnemy_ = 0;
    int32_t totalEnemyCount_ = 0;
    int32_t spawnedCount_ = 0;
    int32_t aliveCount_ = 0;
    int32_t spawningWaveIndex_ = -1;
    bool isWallBroken_ = false;
    bool hasFinishedResult_ = false;
    GameResult gameResult_ = GameResult::None;
    WaveData waveData_;
    std::map<int32_t, engine::Ref<ObjectPooler>> mapEnemyPooler_;
    std::map<int32_t, engine::Ref<ObjectPooler>> mapEnemyProjectilePooler_;
    engine::WaitWhile waitWhilePausing_{[this] { return gameState_ == GameState::Paused; }};

    bool isUpgradePickOpen_ = false;
    int32_t queuedLevelUps_ = 0;
    int32_t openBossWheels_ = 0;
    int32_t windowHolds_ = 0;
};
