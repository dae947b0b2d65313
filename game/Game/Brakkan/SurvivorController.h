#pragma once
// The single controller of a Brakkan run. It fixes the run's length from the difficulty, keeps the
// run clock, starts the waves at their times and places their monsters around the hero (clumps in
// one of three shapes, or formations crossing the ground), drops power-ups at random intervals,
// queues one upgrade choice per level the hero gains, counts kills and gold, and ends the run: won
// when the clock reaches the length, lost when the hero's HP reach 0. Pause and resume are posted
// as the integer game events 101 and 102, the end of time as 104.
//
// Level-ups go through one run-wide queue: a level gained while a choice is open joins the same
// queue and is offered after it. A choice opens the upgrade window; while that window does not
// exist the choice waits for a chooser (chooseUpgrade), which applies a step and lets the queue go on.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Records/SvvRecords.h"
#include "Records/SkillUpgradeStep.h"
#include "Records/UpgradeSingleTypeAsset.h"
#include "Records/MonsterWave.h"
#include "Game/Shared/GameStateVessim.h"
#include "Kestrum/Utility/MetaFeaturing.h"
#include "Kestrum/Utility/MinMax.h"
#include "Kestrum/Utility/MinMaxInt.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "Popup/PausableRun.h"
#include "Popup/TrackUpgradeRun.h"
#include "engine/core/Core.h"
#include "engine/core/Routine.h"

class BrakkanHero;
class IngameUI;
class GroupHold;
class Monster;
class RunnerQueue;

class SurvivorController : public engine::Behaviour, public MetaFeaturing, public PausableRun, public TrackUpgradeRun {
public:
    static constexpr float SPAWNING_RADIUS = 6.0f;
    static constexpr const char* TAG_MONSTER = "Monster";
    static constexpr const char* TAG_HERO = "Player";
    static constexpr const char* TAG_HERO_WEAPON = "HeroWeapon";
    static constexpr int32_t PICKABLE_COIN_AMOUNT = 1;
    static constexpr int32_t EVENT_PAUSE = 101;
    static constexpr int32_t EVENT_RESUME = 102;
    static constexpr int32_t EVENT_TIME_UP = 104;
    static constexpr float WAVE_CHECK_SECONDS = 0.5f;
    static constexpr float RESULT_DELAY_SECONDS = 4.f;
    static constexpr float LEVEL_UP_GAP_SECONDS = 0.1f;
    static inline const MinMaxInt monsterClumpSize{3, 6};
    static inline const MinMax powerupInterval{30.f, 60.f};

    static SurvivorController* instance() { return instance_.get(); }
    static SvvDifficulty difficulty() { return difficulty_; }
    static void setDifficulty(SvvDifficulty d) { difficulty_ = d; }
    static int32_t maxDurationOf(SvvDifficulty d);
    // Enters a run of the difficulty from the lobby: false, doing nothing, while it is locked.
    static bool enterRun(SvvDifficulty d);

    // Authored.
    engine::Ref<engine::Transform> monsterContainer;
    engine::Ref<IngameUI> ingameUi;
    std::string prefabPowerupHealth;
    std::string prefabPowerupCoin;
    engine::Ref<GroupHold> groupHold;
    engine::Ref<engine::GameObject> fxDawnLight;

    SurvivorController();
    ~SurvivorController() override;

    int32_t maxDuration() const { return maxDuration_; }
    float elapsedTime() const { return elapsedTime_; }
    float timeProgress() const { return maxDuration_ > 0 ? elapsedTime_ / static_cast<float>(maxDuration_) : 0.f; }
    // The live monsters of ungrouped waves: grown by each clump spawned, lowered by each kill by the
    // hero (never below 0); formation walkers, and monsters that leave or die at time up, are not in
    // it. The closest-monster search does not read it, since formation walkers are targets too: with
    // only formations on the ground a count of 0 would hide every one of them from the skills.
    int32_t monsterCount() const { return monsterCount_; }
    int32_t killedCount() const { return killedCount_; }
    int32_t goldEarned() const { return goldEarned_; }
    bool isPausing() const override { return isPausing_; }
    // Holds a waiting routine while the pause flag is set.
    engine::WaitWhile& waitWhilePausing() { return *waitWhilePausing_; }
    BrakkanHero* hero() const { return hero_.get(); }
    const std::vector<MonsterWave>& listMonsterWave() const { return listMonsterWave_; }
    int32_t currentWaveIndex() const { return currentWaveIndex_; }
    GameResult result() const override { return result_; }

    bool isGamePlaying() const;
    void pauseGame() override;
    void resumeGame() override;
    void setMetaFeaturing(bool value) override { isMetaFeaturing_ = value; }
    bool isMetaFeaturing() const override { return isMetaFeaturing_; }

    void onMonsterDie();
    void onGoldEarned(int32_t amount);
    void onHeroLevelUp(int32_t numLevels);
    void onGameLose();
    void upgradeSkill(const SkillUpgradeStep& step);
    void setInitialSkillLevel(SvvUpgradeType type) { upgradingLevels_[type] = 1; }
    int32_t getCurrentUpgradingLevel(SvvUpgradeType type) const override;
    int32_t getSkillCurrentCount(SvvUpgradeType type) const override;
    std::vector<UpgradeSingleTypeAsset>& upgradeTracks() const override;
    std::string upgradeTrackIcon(SvvUpgradeType type) const override;
    void fakeHeroLevelUp(int32_t numLevels);
    // The nearest live monster to the hero; none when no monster lives.
    Monster* findClosestMonster() const;

    // Level-up choices waiting in the run-wide queue (the open one included).
    int32_t pendingLevelUps() const;
    // A level-up choice is open and no window takes it.
    bool isWaitingForUpgradeChoice() const { return static_cast<bool>(openChoice_); }
    // The chooser's answer: applies the step (advancing its track), closes the open choice and lets
    // the queue go on. Nothing when no choice is open.
    void chooseUpgrade(UpgradeSingleTypeAsset& track);
    // Applies the track's next step (upgradeSkill) and advances the track; nothing for a track
    // that is fully upgraded.
    void takeNextStep(UpgradeSingleTypeAsset& track) override;

    // The wave that the next check or spawn serves: min(current + 1, last).
    int32_t nextWaveIndex() const;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    const char* typeName() const override { return "SurvivorController"; }

private:
    void onGameWin();
    engine::Routine spawnMonsters();
    engine::Routine spawnNextWave();
    engine::Routine spawnPickablePowerupsLoop();
    int32_t spawnMonsterClump(const MonsterWave& wave, float& spawnAngle);
    void spawnMonsterGroup(const MonsterWave& wave);
    void dropPowerups();
    Monster* makeMonster(const MonsterWave& wave);

    static inline engine::Ref<SurvivorController> instance_;
    static inline SvvDifficulty difficulty_ = SvvDifficulty::Easy;

    int32_t maxDuration_ = 600;
    float elapsedTime_ = 0;
    int32_t monsterCount_ = 0;
    int32_t killedCount_ = 0;
    int32_t goldEarned_ = 0;
    bool isPausing_ = false;
    bool isMetaFeaturing_ = false;
    bool runEnded_ = false;
    GameResult result_ = GameResult::None;
    std::unique_ptr<engine::WaitWhile> waitWhilePausing_;
    std::vector<MonsterWave> listMonsterWave_;
    engine::Ref<BrakkanHero> hero_;
    GameStateVessim gameState_ = GameStateVessim::Waiting;
    int32_t currentWaveIndex_ = -1;
    std::map<SvvUpgradeType, int32_t> upgradingLevels_;
    std::unique_ptr<RunnerQueue> levelUpQueue_;
    std::function<void()> openChoice_;
};
