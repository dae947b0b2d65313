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
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/GameStateVessim.h"
#include "Game/GameplayListenerVessim.h"
#include "Game/RoomItemAsset.h"
#include "Game/RoomItemType.h"
#include "Game/StageAssetNight.h"
#include "Game/StageAssetNightEndless.h"
#include "Game/TileEffectType.h"
#include "Game/VessimMapAsset.h"
#include "Helper/EnumNames.h"
#include "Kestrum/Utility/Delegates.h"
#include "Kestrum/Utility/DragReceiver.h"
#include "Kestrum/Utility/MetaFeaturing.h"
#include "Kestrum/Utility/ObjectPooler.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "engine/core/Core.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/ui/Joystick.h"

enum class PlayMode : int32_t { Suvival = 1, Endless = 2, Christmas = 3, Reaper = 4 };

struct VessimCitadelSettings;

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
    // Analytics names the mode by this prefix and the play mode's name.
    static constexpr std::string_view ANALYTICS_MODE_PREFIX = "Vessim";

    static inline PlayMode playMode = PlayMode::Suvival;
    // The night map id: stage index + 1.
    static inline int32_t gameplayMapId = 1;
    // Hero id of the user's survivor (0: no entry point chose one).
    static inline int32_t mainPlayerId = 0;
    // Hero ids of the computer-driven survivors (repeats possible).
    static inline std::vector<int32_t> listBotPlayerId;

    // Settings as the scene authors them (the default ones: no test switch).
    VessimCitadelController();
    explicit VessimCitadelController(const VessimCitadelSettings& settings);
    ~VessimCitadelController() override;

    // The live controller; none when there is none.
    static VessimCitadelController* instance() { return instance_.get(); }

    // What the entry point sets when the night scene is opened without one: a survival night of the
    // selected map with the current hero and the stage's bots. Leaves a run an entry point set alone.
    static void applyEntryDefaults();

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

    bool isModeSurvival() const override { return playMode == PlayMode::Suvival; }
    bool isModeEndless() const { return playMode == PlayMode::Endless; }
    bool isModeChristmas() const { return playMode == PlayMode::Christmas; }
    bool isModeReaper() const { return playMode == PlayMode::Reaper; }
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
    // The monsters' spawn rules, asked on every clock frame until the night has ended.
    std::function<void()> spawnCheck;

    // ---- control and the view ----
    // The camera may show half the map's size less these margins around the map's centre.
    static constexpr float CAMERA_MARGIN_X = 2.f;
    static constexpr float CAMERA_MARGIN_Y = 5.f;
    // The scene that the restart button loads: this night again, with the same run parameters.
    static constexpr const char* SCENE_RESTART = SceneHelper::SCENE_GAME_NIGHT;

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

    // The marker pool of a tile effect: Shock and VineLocking have one, nothing else.
    ObjectPoolerInactive* getPoolerRoomEffect(TileEffectType effect) const;
    // A marker from the effect's pool; none (false) when the effect has no pool.
    bool pullRoomItemEffectMarkerFromPooler(TileEffectType effect, engine::GameObject*& marker) const;
    void pushRoomItemEffectMarkerToPooler(TileEffectType effect, engine::GameObject* marker) const;
    // Entry `level` of the turret projectile pools; none past the list.
    ObjectPoolerInactive* getTurretProjectilePooler(int32_t level) const;

    // The user drags the camera freely: the stick is hidden, the drag receiver shown, and the main
    // camera stops following anything.
    void setUiDragging();
    // The stick steers and the main camera follows `target` (its follower is added when it has none).
    void setUiJoystick(engine::Transform* target);
    // The darkness shows exactly while the building is not lit up.
    void setLightUpEntireCastle(bool isLightened);
    // Loads SCENE_RESTART asynchronously; logs an error when there is no such scene.
    void onClickButtonRestart();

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
    // Limits the main camera to this night's map.
    void applyCameraLimits() const;
    void logRunStarted() const;
    void initData();
    void initObjects();
    void spawnPlayers();
    engine::Routine startNight();
    engine::Routine lifetimeLoop();
    static engine::Routine waitUnpaused(engine::Ref<VessimCitadelController> self, float time);
    static engine::Routine invokeAfter(engine::Ref<VessimCitadelController> self, float delay,
                                       std::function<void()> callback);

    std::unique_ptr<VessimCitadelSettings> settings_;
    std::optional<StageAssetNight> survivalAsset_;
    std::optional<StageAssetNightEndless> endlessAsset_;
    std::optional<VessimMapAsset> gameplayMapAsset_;

    GameStateVessim gameState_ = GameStateVessim::Waiting;
    float prepairationTime_ = PREPARATION_SECONDS;
    float elapsedTime_ = 0.f;
    float deltaTime_ = 0.f;
    bool isPausing_ = false;
    bool isMetaFeaturing_ = false;
    bool refused_ = false;
    int32_t bossWaveIndex_ = 0;
    int32_t nextWaveTime_ = 0;
    int32_t killedBossCount_ = 0;
    int32_t killedHumanCount_ = 0;
    engine::Signal<> onGameplayFrame_;
    engine::WaitWhile waitWhilePausing_{nullptr};

    // A listener that is destroyed reads as none.
    engine::Ref<GameplayListenerVessim> gameplayListener_;
    static inline engine::Ref<VessimCitadelController> instance_;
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
