#pragma once
// The controller of a tower-defence run on one map: it loads the map, creates the player on the
// bed, tours the portals, counts the preparation down, then starts a wave every 35 s of run time
// and spreads each wave's monsters over its spawning time at random portals. The run is won when
// every monster of every wave has died and lost when the player dies. The run clock and the
// pause-aware waits stand still while the game is paused; every timer of the mode runs on them.
//
// Pause, resume and the phases go out as integer game events: 101 pause, 102 resume, 103 the
// player exists, 105 the run begins.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Game/Shared/GameStateVessim.h"
#include "Game/TowerDefense/GameplayListenerTd.h"
#include "Game/TowerDefense/TdMapAsset.h"
#include "Game/TowerDefense/TdRecords.h"
#include "Kestrum/Utility/MetaFeaturing.h"
#include "Kestrum/Utility/ObjectPooler.h"
#include "Helper/RunEntry.h"
#include "Popup/PausableRun.h"
#include "engine/core/Core.h"
#include "engine/path/Pathfinder.h"

class TdMap;
class TdMonster;
class TdPlayer;
class TdRoom;
class TdRoomTile;

class TdController : public engine::Behaviour, public MetaFeaturing, public PausableRun {
public:
    static constexpr float PREPARATION_SECONDS = 20.f;
    static constexpr int32_t WAVE_INTERVAL = 35;
    static constexpr float WIN_DELAY = 3.f;
    static constexpr float LOSE_DELAY = 1.f;

    static engine::Ref<TdController> instance() { return instance_; }
    // The level being played: the run entry's, so that the win window reads it without this mode.
    static inline int32_t& gameplayMapId = RunEntry::tdLevel;
    static inline int32_t mainPlayerId = 2;
    static TdMap* gameplayMap() { return gameplayMap_.get(); }

    // ---- authored ----
    bool testMap = false;
    int32_t mapIdForTest = 1;
    engine::Ref<engine::Transform> monsterContainer;
    std::string prefabMonsterPortal;
    std::string prefabPlayerPortal;
    engine::Ref<engine::Pathfinder> pathfinder;
    engine::Ref<ObjectPooler> floatGoldPooler, floatEnergyPooler, placableStickerPooler, upgradableStickerPooler,
        fxMonsterHitPooler, fxUpgradePooler, fxPropRepair, fxStunPooler, fxRefrigPooler, fxProtectDoorPooler,
        fxBanishPooler;
    engine::Ref<engine::GameObject> dragReceiver;
    std::vector<engine::Ref<ObjectPooler>> listTurretProjectilePooler;
    // The map record to play; when none, the record of the chosen map number is loaded.
    std::optional<TdMapAsset> mapOverride;

    // ---- state ----
    std::vector<engine::Ref<TdMonster>> listMonsterAlive;
    std::vector<GameplayListenerTd*> listGameplayListener;
    GameStateVessim gameState = GameStateVessim::Waiting;

    TdPlayer* player() const { return player_.get(); }
    float prepairationTime() const { return prepairationTime_; }
    float elapsedTime() const { return elapsedTime_; }
    bool isPausing() const { return isPausing_; }
    int32_t nextWaveIndex() const { return nextWaveIndex_; }
    float nextWaveTime() const { return nextWaveTime_; }
    int32_t queuingMonsterCount() const { return queuingMonsterCount_; }
    int32_t killedMonsterCount() const { return killedMonsterCount_; }
    bool isMetaFeaturing() const override { return isMetaFeaturing_; }
    // The one wait that holds a routine while the game is paused (at least one frame).
    const engine::WaitWhile& waitWhilePausing() const { return *waitWhilePausing_; }
    bool mapLoaded() const { return gameplayMap_.get() != nullptr; }

    void pauseGame();
    void resumeGame() override;
    void onMonsterDie(TdMonster* monster);
    void onPlayerDie(TdPlayer* player);
    void notifyDoorBroken(TdRoomTile* tile);
    TdRoomItemAssetPtr getItemAsset(TdRoomItemType itemType, int32_t level) const;
    static bool isItemUpgradable(TdRoomItemType itemType);
    bool isBossWave(int32_t waveIndex) const;
    bool isSpawnedLastWave() const { return nextWaveIndex_ >= waveCount(); }
    int32_t waveCount() const;
    TdRoom* room() const;
    ObjectPooler* getTurretProjectilePooler(int32_t level) const;
    void addGamePlayListener(GameplayListenerTd* listener) { listGameplayListener.push_back(listener); }
    // Holds the awaiting routine for `time` seconds of unpaused frame time.
    engine::Routine wait(float time);
    void invokeDelayed(float delay, std::function<void()> callback);
    void setMetaFeaturing(bool on) override { isMetaFeaturing_ = on; }
    void setDraggingEnabled(bool on);
    void onBuildBuilding(TdRoomItemType) {}
    void onUpgradeBuilding(TdRoomItemType, int32_t) {}
    void onMainPlayerReachedBed() {}

    // The wave list of the run (read by the HUD and tests).
    const std::vector<TdWave>& waves() const;

    const char* typeName() const override { return "TdController"; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    engine::GameObject* containerObject() const { return monsterContainer ? monsterContainer->gameObject() : nullptr; }
    void loadMap();
    void initData();
    void initObjects();
    void spawnPlayers();
    bool isAllWavesCleared() const;
    void spawnMonster(const TdWave& wave);
    static engine::Routine coroutineLifetime(engine::Ref<TdController> self);
    static engine::Routine introMap(engine::Ref<TdController> self);
    static engine::Routine moveCamera(engine::Vector3 to, float seconds);
    // Where the camera rests once the intro hands the map to the player, the door being at `door`.
    static engine::Vector3 restingView(engine::Vector3 door);
    static engine::Routine countCooldownPreparation(engine::Ref<TdController> self);
    static engine::Routine spawnWave(engine::Ref<TdController> self, int32_t index);
    static engine::Routine waitFor(engine::Ref<TdController> self, float time);
    static engine::Routine coroutineInvokeDelayed(engine::Ref<TdController> self, float delay, std::function<void()> cb);
    static engine::Routine showPopupUpPlayerWin(engine::Ref<TdController> self, float delay);
    static engine::Routine showPopupUpPlayerLose(engine::Ref<TdController> self, float delay);

    static inline engine::Ref<TdController> instance_;
    static inline engine::Ref<TdMap> gameplayMap_;
    engine::Ref<TdPlayer> player_;
    float prepairationTime_ = PREPARATION_SECONDS;
    float elapsedTime_ = 0;
    bool isPausing_ = false;
    int32_t nextWaveIndex_ = 0;
    float nextWaveTime_ = 0;
    int32_t queuingMonsterCount_ = 0;
    int32_t killedMonsterCount_ = 0;
    bool isMetaFeaturing_ = false;
    std::unique_ptr<engine::WaitWhile> waitWhilePausing_;
};
