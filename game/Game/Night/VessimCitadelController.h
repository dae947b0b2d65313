#pragma once
// The night controller. The run parameters are static fields that the game entry sets before the
// night scene loads; the live controller is the static instance, also reachable by the pieces outside
// the mode through ModeControllers. It answers the item records by kind and level (from the scene's
// AssetHolderVc) and passes the user's building events on to the one gameplay listener, the novice
// guide, when one is set.
//
// It owns the night's clocks. Beside the engine's scaled and real time there are two of its own:
// the preparation countdown, on engine frame time, which a pause does not hold; then the night clock
// `elapsedTime`, which advances only on unpaused frames and goes on after the night has ended. Every
// timed thing of the night reads the night clock (timeGetter, getTimeWithOffset) or waits through
// `wait`, so that it stands still while the night is paused.
//
// Order of a night: created (instance, map record, analytics) -> start: initData -> one frame ->
// tutorial overlay done -> the lifetime loop starts -> survivors placed, event 103 -> 1 s ->
// the preparation countdown -> a clock frame per unpaused frame.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Night/GameplayListenerHost.h"
#include "Game/Shared/GameStateVessim.h"
#include "Game/Night/GameplayListenerVessim.h"
#include "Records/RoomItemAsset.h"
#include "Records/RoomItemType.h"
#include "Records/StageAssetNight.h"
#include "Records/StageAssetNightEndless.h"
#include "Records/ReaperBuffAsset.h"
#include "Game/Night/TileEffectType.h"
#include "Game/Night/BossCounter.h"
#include "Records/VessimMapAsset.h"
#include "Game/Shared/WinningReason.h"
#include "Kestrum/Utility/EnumNames.h"
#include "Kestrum/Utility/TransitionOption.h"
#include "Records/PackageItem.h"
#include "Helper/RunEntry.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "Kestrum/Utility/Delegates.h"
#include "Kestrum/Utility/DragReceiver.h"
#include "Kestrum/Utility/MetaFeaturing.h"
#include "Kestrum/Utility/ObjectPooler.h"
#include "Kestrum/Utility/ObjectPoolerInactive.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "engine/core/Core.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/ui/Joystick.h"

struct VessimCitadelSettings;
class Boss;
class Player;
class ReaperMap;
class VessimMap;
namespace engine {
class Pathfinder;
}

class VessimCitadelController : public engine::Behaviour, public GameplayListenerHost, public MetaFeaturing {
public:
    // The night's phases as integer events on the EventManager.
    static constexpr int32_t EVENT_PAUSE = 101;
    static constexpr int32_t EVENT_RESUME = 102;
    static constexpr int32_t EVENT_GAME_START = 103;  // the survivors are placed: the night begins
    static constexpr int32_t EVENT_TIME_UP = 104;

    static constexpr float PREPARATION_SECONDS = 30.f;
    static constexpr float PREPARATION_SECONDS_REAPER = 24.f;
    // Scaled engine seconds between the survivors' placing and the preparation countdown.
    static constexpr float START_DELAY_SECONDS = 1.f;
    // How far from the spawn point a survivor may be placed, across and up or down.
    static constexpr float SPAWN_SPREAD_X = 1.5f;
    static constexpr float SPAWN_SPREAD_Y = 1.f;
    // Analytics names the mode by this prefix and the play mode's name.
    static constexpr std::string_view ANALYTICS_MODE_PREFIX = "Vessim";

    // Only one endless map is authored: every endless night is played on it, whatever map id the
    // run carries (the id still names the run in analytics).
    static constexpr int32_t ENDLESS_MAP_ID = 1;

    // The map object of this run (a ReaperMap in the reaper night); none before a map was built or
    // once it is gone.
    static VessimMap* gameplayMap() { return gameplayMap_.get(); }
    // The map as a ReaperMap; none when it is not one.
    static ReaperMap* reaperMap();

    // Settings as the scene authors them (the default ones: no test switch).
    VessimCitadelController();
    explicit VessimCitadelController(const VessimCitadelSettings& settings);
    ~VessimCitadelController() override;

    // The live controller; none when there is none.
    static VessimCitadelController* instance() { return instance_.get(); }

    // What the entry point sets when the night scene is opened without one: a survival night of the
    // selected map with the current hero and the stage's bots. Leaves a run an entry point set alone.
    static void applyEntryDefaults();
    // The test entry of `vessim --scene GameNight --night-mode endless|reaper`: that variant with its
    // defaults (the current hero, or the current monster and nine random bots, on map 1).
    static void applyTestEntry(PlayMode mode);

    // The night clock of the live controller, and its last frame time; 0 without a controller.
    // Timed effects of the mode are made with these, so they age with the night.
    static const TcGetter<float>& timeGetter();
    static const TcGetter<float>& deltaTimeGetter();
    // The night clock plus `offset`: the end time of an effect that lasts `offset` seconds.
    static float getTimeWithOffset(float offset);

    // The record of an item kind at a level (0 = the first) from the scene's AssetHolderVc; none
    // without a holder. See AssetHolderVc::getItemAsset.
    static RoomItemAssetPtr getItemAsset(RoomItemType type, int32_t level);
    // Bed, door, turret and energy tower have levels; no other kind does.
    static bool isItemUpgradable(RoomItemType itemType);

    // The user bought an item.
    void onBuildBuilding(RoomItemType itemType);
    // The user upgraded an item; `level` is counted from 1 (the tile's new level index + 1), so the
    // turret the guide asks for "at level 3" arrives as 3.
    void onUpgradeBuilding(RoomItemType itemType, int32_t level);

    bool isModeSurvival() const override { return RunEntry::nightPlayMode == PlayMode::Suvival; }
    bool isModeEndless() const { return RunEntry::nightPlayMode == PlayMode::Endless; }
    bool isModeChristmas() const { return RunEntry::nightPlayMode == PlayMode::Christmas; }
    bool isModeReaper() const { return RunEntry::nightPlayMode == PlayMode::Reaper; }
    GameplayListenerVessim* gameplayListener() const override { return gameplayListener_.get(); }
    void setGamePlayListener(GameplayListenerVessim* listener) override { gameplayListener_ = listener; }
    // While a one-time tutorial overlay shows, the night waits before it places the survivors.
    bool isMetaFeaturing() const override { return isMetaFeaturing_; }
    void setMetaFeaturing(bool value) override { isMetaFeaturing_ = value; }

    // ---- pause and the pause-aware waits ----
    // Sets the flag, then posts 101 (pause) or 102 (resume).
    void pauseGame();
    void resumeGame();
    bool isPausing() const { return isPausing_; }
    // Lasts while the night is paused, and at least to the next frame; routines of the mode that
    // tick on night time wait on it between their steps.
    const engine::WaitWhile& waitWhilePausing() const { return waitWhilePausing_; }
    // Lasts `time` seconds of unpaused play (engine frame time counted only on unpaused frames);
    // ends at once for 0 or less, and when the controller is gone.
    engine::Routine wait(float time);
    // Runs `callback` (when set) after `wait(delay)`, on a routine of the controller.
    void invokeDelayed(float delay, std::function<void()> callback);

    // Called once per clock frame, after the clock advanced, in subscription order. A handler may
    // add or remove handlers while it runs: one added is first called on the next frame, one removed
    // is not called again.
    engine::Signal<>& onGameplayFrame() { return onGameplayFrame_; }
    // The monsters' spawn rules, asked on every clock frame until the night has ended; by default
    // checkBossSpawning.
    std::function<void()> spawnCheck;
    // The survival night's timers: at most one monster per frame, the next one as soon as none is
    // alive or once its time has passed; then dawn when the night's duration is over.
    void checkBossSpawning();
    // ---- the endless night (VessimCitadelControllerEndless.cpp) ----
    // The endless night's waves: the authored ones at their times, then generated ones without end.
    // Every wave whose second has come spawns, so a clock step longer than a second skips none.
    // Before every third wave (the warning waves) the buff window opens once, as the countdown to
    // it reaches 5 s: the night opens it, whatever its HUD shows.
    void checkEndlessWaves();
    static constexpr int32_t ENDLESS_BUFF_MARK_SECONDS = 5;
    // Past the authored waves: 20 s waves of monsters 1, 2 and 3, all at level 20 + min(k, 20)
    // with k = (index - authored count) / 2.
    static constexpr int32_t GENERATED_WAVE_SECONDS = 20;
    static constexpr int32_t GENERATED_WAVE_BASE_LEVEL = 20;
    static constexpr int32_t GENERATED_WAVE_MAX_STEPS = 20;
    static constexpr int32_t GENERATED_WAVE_IDS[] = {1, 2, 3};
    // Wave `index` of a table: the authored wave itself while there is one, else a generated wave.
    static WaveAsset getWaveAssetEndlessMode(const StageAssetNightEndless& table, int32_t index);
    // Wave `index` of this night's table (generated ones only without a table).
    WaveAsset getWaveAssetEndlessMode(int32_t index) const;

    // The endless buff the user picked, applied at once to the user's survivor, room and tiles or to
    // the monsters. The timed ones run on the controller's routines (they end with the user's death).
    static constexpr int32_t ENDLESS_INCOME_MULTIPLY = 3;
    static constexpr float ENDLESS_INCOME_SECONDS = 60.f;
    static constexpr float ENDLESS_TURRET_DAMAGE_SECONDS = 35.f;
    static constexpr float ENDLESS_TURRET_SPEED_SECONDS = 30.f;
    static constexpr float ENDLESS_DOOR_RECOVER_SPEED = 0.1f;
    static constexpr float ENDLESS_DOOR_RECOVER_SECONDS = 20.f;
    static constexpr float ENDLESS_DOOR_RECOVER_SUPER_SPEED = 0.15f;
    static constexpr float ENDLESS_DOOR_RECOVER_SUPER_SECONDS = 40.f;
    static constexpr float ENDLESS_STUN_DELAY_SECONDS = 10.f;
    static constexpr float ENDLESS_STUN_SECONDS = 30.f;
    // Which buffs act now, with or without a room: EndlessBuffRules.h. (The record is declared in
    // Records/EndlessBuffAsset.h.)
    void giveEndlessBuff(const struct EndlessBuffAsset& buffAsset);
    // The computer-driven monster `bossId` at a random recovery spot, counted, listed and given its
    // record and `level` (a survival night adds its base level); none without a template or record.
    Boss* spawnBoss(int32_t bossId, int32_t level);
    // The level argument of a survival monster spawned now: 1 from the first minute on, else 0.
    static constexpr float SURVIVAL_LEVEL_UP_SECONDS = 60.f;
    int32_t survivalSpawnLevel() const { return elapsedTime_ >= SURVIVAL_LEVEL_UP_SECONDS ? 1 : 0; }

    // ---- the reaper night ----
    // The level the steered monster starts at.
    static constexpr int32_t REAPER_START_LEVEL = 1;
    // Whether a reaper card may be offered now: the Shock and Frenzy cards come one step of their
    // chain at a time (the base skill at level 0, its first upgrade at 1, its second at 2), every
    // other card always. False for the chain cards while no steered monster exists.
    static bool isReaperBuffPassPrecondition(ReaperBuffType reaperBuffType);
    // The user's monster of the reaper night (`RunEntry::nightMainPlayerId`) from its template at a
    // random recovery spot, listed, given its record at level 1 and counted once; none without a
    // template or record.
    Boss* spawnMainBoss();

    // ---- control and the view ----
    // The scene that the restart button loads: this night again, with the same run parameters.
    static constexpr const char* SCENE_RESTART = SceneHelper::SCENE_GAME_NIGHT;

    // The scene's path-finding service: each of its grid graphs is laid over the map and scanned
    // when the night starts. May be missing.
    engine::Ref<engine::Pathfinder> pathfinder;
    // Scene objects: the on-screen stick, the full-screen receiver of camera drags and the darkness
    // over the building. Each may be missing; the switches below then leave it alone.
    engine::Ref<engine::Joystick> joystick;
    engine::Ref<DragReceiver> dragReceiver;
    engine::Ref<engine::GameObject> darknessEnv;

    // ---- the scene's shared pools and effects (authored in the scene; each may be missing) ----
    // Floating gold and energy texts of the survivors.
    engine::Ref<ObjectPoolerInactive> floatGoldPooler;
    engine::Ref<ObjectPoolerInactive> floatEnergyPooler;
    // The "can build" and "can upgrade" stickers of the user's room tiles.
    engine::Ref<ObjectPoolerInactive> placableStickerPooler;
    engine::Ref<ObjectPoolerInactive> upgradableStickerPooler;
    engine::Ref<ObjectPoolerInactive> projectilePooler;
    // Turret projectiles by turret level.
    std::vector<engine::Ref<ObjectPoolerInactive>> listTurretProjectilePooler;
    engine::Ref<ObjectPoolerInactive> fxDoorHitPooler;
    engine::Ref<ObjectPoolerInactive> fxBossBloodPooler;
    engine::Ref<ObjectPoolerInactive> fxUpgradePooler;
    engine::Ref<ObjectPoolerInactive> fxPropRepair;
    engine::Ref<ObjectPoolerInactive> fxRefrigPooler;
    engine::Ref<ObjectPoolerInactive> fxMirrorPooler;
    engine::Ref<ObjectPoolerInactive> fxDoorPoisonedPooler;
    engine::Ref<ObjectPoolerInactive> fxProtectDoorPooler;
    // Markers of the tile effects Shock and VineLocking.
    engine::Ref<ObjectPoolerInactive> fxStunPooler;
    engine::Ref<ObjectPoolerInactive> fxVineLockingPooler;
    // Switched on at time-up.
    engine::Ref<engine::GameObject> fxDawnLight;
    // Switched on, respectively off, when the user's survivor reaches its bed.
    std::vector<engine::Ref<engine::GameObject>> listShowOnReachedBed;
    std::vector<engine::Ref<engine::GameObject>> listHideOnReachedBed;

    // How the monster's vine-locking markers fly onto a tile: 0.3 s out-quad flights that stay where
    // they land, each item growing from nothing to its size in 0.4 s.
    static constexpr float VINE_LOCKING_FLIGHT_SECONDS = 0.3f;
    static constexpr float VINE_LOCKING_GROW_SECONDS = 0.4f;
    const TransitionOption& fxVineLockingOption() const { return fxVineLockingOption_; }

    // The marker pool of a tile effect: Shock and VineLocking have one, nothing else.
    ObjectPoolerInactive* getPoolerRoomEffect(TileEffectType effect) const;
    // A marker from the effect's pool; none (false) when the effect has no pool.
    bool pullRoomItemEffectMarkerFromPooler(TileEffectType effect, engine::GameObject*& marker) const;
    void pushRoomItemEffectMarkerToPooler(TileEffectType effect, engine::GameObject* marker) const;
    // Entry `level` of the turret projectile pools; none past the list.
    ObjectPoolerInactive* getTurretProjectilePooler(int32_t level) const;

    // The user's survivor lay down on its bed: the camera is set free, the reached-bed objects are
    // shown and hidden, and the novice guide is told.
    void onMainPlayerReachedBed();
    // The user drags the camera freely: the stick is hidden, the drag receiver shown, and the main
    // camera stops following anything.
    void setUiDragging();
    // The stick steers and the main camera follows `target` (its follower is added when it has none).
    void setUiJoystick(engine::Transform* target);
    // The darkness shows exactly while the building is not lit up.
    void setLightUpEntireCastle(bool isLightened);
    // Loads SCENE_RESTART asynchronously; logs an error when there is no such scene.
    void onClickButtonRestart();

    // ---- how the night ends ----
    // Seconds between the end and its window, on scaled engine time: a paused night does not hold them.
    static constexpr float WIN_DELAY_TIMEUP = 4.f;
    static constexpr float WIN_DELAY_DEFEAT_BOSSES = 3.f;
    static constexpr float LOSE_DELAY = 1.f;
    // An endless night has earned its full reward share after this many night seconds.
    static constexpr float ENDLESS_FULL_SHARE_SECONDS = 1200.f;
    // The smallest reward share of a reaper night.
    static constexpr float REAPER_MIN_SHARE = 0.05f;
    static constexpr int32_t REAPER_REWARD_BLUEPRINT = 15;
    static constexpr int32_t REAPER_REWARD_GOLD = 800;
    // The status texts of the "level completed" analytics.
    static constexpr std::string_view STATUS_WIN = "win";
    static constexpr std::string_view STATUS_LOSE = "lose";

    // Dawn of a survival night: the dawn light, the win window 4 s later, event 104 at once. Nothing
    // once the night has ended.
    void onTimeUp();
    // A survivor died. The user's: the night pauses, every routine of the controller stops (clock,
    // spawning, delayed calls) and the lose window opens 1 s later. A bot: the user may get a free
    // item (the teammate buff); in the reaper night the last bot's death is the user's victory.
    void onPlayerDie(Player* player);
    // A monster died: it leaves the live list and is counted; the Die event is posted; the last
    // monster of a survival night wins it 3 s later, the user's own monster of the reaper night loses it.
    void onBossDie(Boss* boss);
    // One more completed run in the session record, with its result.
    void onCompletedGame(GameResult gameResult);
    // The delayed win and lose sequences, started on the controller.
    void showPopupUpPlayerWin(WinningReason winningReason, float delay);
    void showPopupUpPlayerLose(float delay);
    // The rewards of this run: the authored list of the survival stage or the endless table (the
    // list itself), a fixed pair in the reaper night; empty when there is no record.
    const std::vector<PackageItem>& getListResultReward() const;
    // The share of the rewards earned, in [0, 1]; at least 0.05 in the reaper night.
    float getCompletePercent() const;
    // Survival night seconds left before dawn; 0 without a stage record.
    float timeleftForDawn() const;
    // The monsters of the survival stage.
    int32_t totalBosses() const;
    // Monsters alive, in spawn order.
    const std::vector<engine::Ref<Boss>>& listBossAlive() const { return listBossAlive_; }
    std::vector<engine::Ref<Boss>>& listBossAlive() { return listBossAlive_; }
    // Spawned and dead monsters per monster id.
    const std::map<int32_t, BossCounter>& mapBossCounter() const { return mapBossCounter_; }
    std::map<int32_t, BossCounter>& mapBossCounter() { return mapBossCounter_; }
    // Survivors alive in the scene: the bots first, then the user's.
    const std::vector<engine::Ref<Player>>& listPlayer() const { return listPlayer_; }

    // ---- run state ----
    GameStateVessim gameState() const { return gameState_; }
    // The outcomes end the night; nothing brings it back to playing.
    void setGameState(GameStateVessim state);
    float prepairationTime() const { return prepairationTime_; }
    float elapsedTime() const { return elapsedTime_; }
    float deltaTime() const { return deltaTime_; }
    int32_t bossWaveIndex() const { return bossWaveIndex_; }
    int32_t nextWaveTime() const { return nextWaveTime_; }
    int32_t killedBossCount() const { return killedBossCount_; }
    int32_t killedHumanCount() const { return killedHumanCount_; }
    const std::optional<StageAssetNight>& survivalAsset() const { return survivalAsset_; }
    const std::optional<StageAssetNightEndless>& endlessAsset() const { return endlessAsset_; }
    // The layout of this night's map; none when the run was refused.
    const std::optional<VessimMapAsset>& gameplayMapAsset() const { return gameplayMapAsset_; }
    const VessimCitadelSettings& settings() const { return *settings_; }
    // The run could not be set up (no map for its mode, a missing record): the controller went home.
    bool isRefused() const { return refused_; }

    const char* typeName() const override { return "VessimCitadelController"; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    // Sets the mode and map (the test switch first) and reads the map and stage records. False, with
    // the reason, when the run cannot be played.
    bool loadMap(std::string& reason);
    void refuseRun(const std::string& reason);
    // The map object of the record just loaded.
    void buildMap(MapKind kind);
    void logRunStarted() const;
    void initData();
    void initObjects();
    void spawnPlayers();
    // A survivor from its template at the spawn point (spread by up to 1.5 across, 1 up or down),
    // appended to listPlayer and given its hero record; none without a template or a spawn point.
    Player* spawnPlayer(const std::optional<std::string>& prefab, int32_t heroId);
    engine::Routine startNight();
    engine::Routine lifetimeLoop();
    static engine::Routine waitUnpaused(engine::Ref<VessimCitadelController> self, float time);
    static engine::Routine invokeAfter(engine::Ref<VessimCitadelController> self, float delay,
                                       std::function<void()> callback);
    static engine::Routine winSequence(engine::Ref<VessimCitadelController> self, WinningReason reason, float delay);
    static engine::Routine loseSequence(engine::Ref<VessimCitadelController> self, float delay);
    // "level completed" of this survival or endless night.
    void logCompleteLevel(std::string_view status) const;

    std::unique_ptr<VessimCitadelSettings> settings_;
    std::optional<StageAssetNight> survivalAsset_;
    std::optional<StageAssetNightEndless> endlessAsset_;
    std::optional<VessimMapAsset> gameplayMapAsset_;
    std::vector<engine::Ref<Player>> listPlayer_;
    std::vector<engine::Ref<Boss>> listBossAlive_;
    std::map<int32_t, BossCounter> mapBossCounter_;

    GameStateVessim gameState_ = GameStateVessim::Waiting;
    float prepairationTime_ = PREPARATION_SECONDS;
    float elapsedTime_ = 0.f;
    float deltaTime_ = 0.f;
    bool isPausing_ = false;
    bool isMetaFeaturing_ = false;
    bool refused_ = false;
    int32_t bossWaveIndex_ = 0;
    int32_t nextWaveTime_ = 0;
    int32_t buffOfferedBefore_ = -1;  // the warning wave whose buff window has opened
    int32_t killedBossCount_ = 0;
    int32_t killedHumanCount_ = 0;
    engine::Signal<> onGameplayFrame_;
    TransitionOption fxVineLockingOption_;
    engine::WaitWhile waitWhilePausing_{nullptr};

    // A listener that is destroyed reads as none.
    engine::Ref<GameplayListenerVessim> gameplayListener_;
    static inline engine::Ref<VessimCitadelController> instance_;
    static inline engine::Ref<VessimMap> gameplayMap_;
};

template <>
struct EnumNames<PlayMode> {
    static constexpr std::array<std::pair<PlayMode, std::string_view>, 4> table{{
        {PlayMode::Suvival, "Suvival"},
        {PlayMode::Endless, "Endless"},
        {PlayMode::Christmas, "Christmas"},
        {PlayMode::Reaper, "Reaper"},
    }};
};
VESSIM_ENUM_JSON(PlayMode)
