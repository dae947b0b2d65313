#pragma once
// The one UI canvas that lives for the whole run, and the single entry through which every part of
// the game opens a window. Each show operation opens one window class through openPopup, which
// loads the window's template on first use, keeps the placed copy in a cache and reuses it while it
// exists; the operation then hands the window its data and returns it (dialogs return their
// listener), so the caller can set the window's one-shot closed action.
//
// The canvas also owns the toast, the full-screen group the scene transition fades, the camera the
// UI is seen through, and it switches the raycast blocker of the scene's own canvas (CanvasLocal)
// on while windows are open.
//
// Cache key of a window: the custom id when one is given, else the window class's qualified name
// ("Vessim.PopupSetting"); its template lies in the popup folder under the custom id, else under
// the class's short name ("Popup/PopupSetting").
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Records/PackageItem.h"
#include "Kestrum/UI/Popup.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "engine/core/Core.h"
#include "engine/core/Signal.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"

class DialogListener;
class RoomTile;
class TdRoomTile;
struct RoomItemAsset;
struct TdRoomItemAsset;
enum class WinningReason : int32_t;
class PopupListPackageReward;
class PopupReviveDoor;
class SkillAsset;
class Toast;
class TutorialDirector;
struct WorkshopInfo;
enum class AirdropKind : int32_t;
enum class ClaimRewardType : int32_t;
enum class GemSupplyType : int32_t;
enum class GearType : int32_t;
enum class HeroSkillId : int32_t;
struct EnhancementStatDetail;
struct GemData;

class CanvasGlobal : public engine::Behaviour {
public:
    using CustomId = std::optional<std::string_view>;

    // The live canvas (the first one created), and the transform of its canvasTransform.
    static CanvasGlobal* instance() { return instance_.get(); }
    static engine::Transform* instanceTransform();

    // ---- Set by the template ----
    // Full-screen group faded by the scene transition; hidden when the canvas is created.
    engine::Ref<engine::CanvasGroup> groupSceneTransition;
    engine::Ref<engine::Camera> canvasCamera;
    // The canvas root: default parent of every window, tutorial and flying icon.
    engine::Ref<engine::Transform> canvasTransform;
    engine::Ref<Toast> toast;

    // ---- Cache ----
    template <class T>
    static std::string cacheKeyOf(CustomId customId = std::nullopt) {
        if (customId) return std::string(*customId);
        return qualifiedName(T::TYPE_NAME);
    }
    static std::string qualifiedName(std::string_view className);
    // True only when the window is cached, still exists and is active in the hierarchy.
    template <class T>
    bool isAlreadyShown(CustomId customId = std::nullopt) const {
        return isCachedAndShown(cacheKeyOf<T>(customId));
    }
    // Forgets a cached window (the window itself stays); an empty or unknown id changes nothing.
    void clearPopupCache(std::string_view id);

    // ---- Toast and blocker ----
    void showToast(const std::string& message, float lifeTime);
    void turnOnLocalRaycastBlocker();
    // Hides the scene's blocker unless a cached window other than closingPopup is still active.
    void checkToTurnOffLocalRaycastBlocker(engine::GameObject* closingPopup);

    // ---- The show family ----
    // Windows opened as a plain Popup under their custom id.
    Popup* showPopupLoadingBlocker();
    Popup* showPopupBossIncoming();
    // Dialogs: each gets a new listener, which the caller fills. When the dialog cannot be opened
    // the listener returned belongs to no window, so its setters still chain safely.
    std::shared_ptr<DialogListener> showDialogOneButton(const std::string& title, const std::string& content,
                                                        const std::string& button);
    std::shared_ptr<DialogListener> showDialogTwoButton(const std::string& title, const std::string& content,
                                                        const std::string& buttonLeft, const std::string& buttonRight);
    std::shared_ptr<DialogListener> showDialogConfirmAdBooster(const std::string& textContent);
    std::shared_ptr<DialogListener> showDialogBuyPrivilegeMonthlyPass();
    std::shared_ptr<DialogListener> showDialogBuyValueMonthlyPass();

    // ---- The meta windows ----
    Popup* showPopupSetting();
    // The language list; the settings window refreshes its language label when it closes.
    Popup* showPopupSelectLanguage();
    Popup* showPopupFreeAdTicket();
    Popup* showPopupBuyStamina();
    Popup* showPopupBuyHeart();
    void showPopupSurvivalPass();
    void showPopupAchievement();
    Popup* showPopupDailyReward();
    Popup* showPopupWheel();
    void showPopupWorkshop();
    // The workshop upgrade window: it takes the price and, when paid, runs upgradeCallback.
    void showPopupWorkshopUpgrade(PackageRewardType rewardType, const WorkshopInfo& workshopInfo,
                                  std::function<void()> upgradeCallback);
    // The confirm-acceleration dialog with its diamond price; its right button confirms. The
    // listener is returned as for any dialog.
    std::shared_ptr<DialogListener> showDialogConfirmAccelerateUpgrade(int32_t priceAmount);
    Popup* showPopupRating();
    void showPopupReport();
    // The sliding status banner, with its text set.
    Popup* showPopupPuzzleTargetStatus(const std::string& status);

    // ---- What was asked of the canvas ----
    // Every window asked of the canvas is told, after it has opened: its class name and the
    // window (none when it could not open). Tests read the game's requests from here.
    struct PopupRequest {
        std::string_view className;
        Popup* window = nullptr;
    };
    static engine::Signal<const PopupRequest&>& popupRequested();

    // The intro story of the first run.
    Popup* showPopupStory();
    Popup* showPopupTutorialSelectStage();
    Popup* showPopupNickName();
    void showPopupValuePack();

    // Every opener is defined beside the windows it opens (files named CanvasGlobal<Family>.cpp in
    // the windows' folders), never here: the canvas stands below the windows and includes none of them.

    // -- Night room items --
    // The night room's build window for an empty tile, the upgrade window (current and next record)
    // and the removal window of a placed item; the random-item offer when a teammate dies.
    Popup* showPopupRoomItem(RoomTile* roomTile);
    Popup* showPopupUpgradeItem(RoomTile* roomTile, std::shared_ptr<const RoomItemAsset> itemAsset,
                                std::shared_ptr<const RoomItemAsset> nextItemAsset);
    Popup* showPopupRemoveItem(RoomTile* roomTile, std::shared_ptr<const RoomItemAsset> itemAsset);
    Popup* showPopupGetRandomItem();

    // -- A survival night's own windows --
    // The ready window of a night entered without a hero of its own, and its try-hero offer.
    Popup* showPopupReady();
    Popup* showPopupTryCharacter();
    // The night's result windows.
    Popup* showPopupPlayerWin(WinningReason winningReason);
    Popup* showPopupPlayerLose();
    Popup* showPopupReaperWin();
    Popup* showPopupReaperLose();
    // The claim window of a run's reward.
    Popup* showPopupClaimReward(ClaimRewardType reward, int32_t amount);
    // The airdrop window, with the crate's reward and free flag.
    Popup* showPopupAirdrop(AirdropKind reward, bool willGetFree);
    // The revive offer of the user's door; its caller sets the two answers.
    PopupReviveDoor* showPopupReviveDoor();

    // -- The endless and reaper nights --
    Popup* showPopupReadyEndless();
    Popup* showPopupPickSoulReaper();
    Popup* showPopupReadyReaper();
    Popup* showPopupStartReaperGame();
    Popup* showPopupEndlessBuff();
    Popup* showPopupReaperBuff();

    // -- Gems and gear --
    Popup* showPopupGemSupplyBox(GemSupplyType gemSupplyType);
    // The chest-opening window saves the items it is handed; the items are earned, so when the
    // window cannot open they are credited and shown in the reward list instead.
    Popup* showPopupOpenGemChest(GemSupplyType supplyType, const std::vector<PackageItem>& listItem);
    Popup* showPopupGearInfo(GearType gearType, const std::vector<GemData>& listGemData);
    // anchorPosY: world height of the tapped gem, which the window lines up with.
    Popup* showPopupInlayGem(const GemData& gemData, float anchorPosY);
    Popup* showPopupCombineGem(const std::vector<std::vector<GemData>>& listGems,
                               std::function<void()> onCombinedCallback);
    Popup* showPopupAttribute();

    // -- Hero and monster cards --
    Popup* showPopupBossInfo(int32_t id);
    // The citadel hero card (index in the hero table).
    Popup* showPopupCharacterInfo(int32_t index);
    Popup* showPopupBossPieceDetailed();
    Popup* showPopupPowerPoint();

    // -- The magic book and the citadel talent tree --
    Popup* showPopupMagicBook(std::shared_ptr<const SkillAsset> skillAsset);
    // posY: world height of the row the detail belongs to.
    Popup* showPopupStatDetail(const EnhancementStatDetail& statDetail, float posY);
    Popup* showPopupSkillUpgradeSingle();
    Popup* showPopupResearchMagicBook();
    Popup* showPopupUpgradedMagicBook(std::shared_ptr<const SkillAsset> skillAsset);
    // The confirm dialog of a book upgrade with its two prices; the listener is returned as for any dialog.
    std::shared_ptr<DialogListener> showDialogConfirmUpgradeMagicBook(int32_t priceGold, int32_t priceRune,
                                                                      HeroSkillId skillId);
    Popup* showPopupTalentVessim();

    // -- The day run --
    // The day run's level-up pick, boss wheel and result; the spell and monster previews.
    Popup* showPopupUpgradeSkill();
    Popup* showPopupBossWheel();
    Popup* showPopupResult();
    Popup* showPopupSpellPreview();
    Popup* showPopupMonsterInfo(const std::vector<int32_t>& listMonsterId, int32_t index);

    // -- Tower defence and the shared pause window --
    // The pause window of the tower-defence and survivor-style runs.
    Popup* showPopupGamePause();
    // The tower-defence windows: level choice, defeat, hero card (index in the hero table), the
    // and the talent tree.
    Popup* showPopupSelectLevelTd();
    Popup* showPopupSelectLevel();
    Popup* showPopupPlayerLoseTd();
    Popup* showPopupCharacterInfoTd(int32_t index);
    Popup* showPopupTalentTowerDefense();

    // -- The tower-defence room's items --
    Popup* showPopupTdRoomItem(TdRoomTile* roomTile);
    Popup* showPopupUpgradeTdItem(TdRoomTile* roomTile, std::shared_ptr<const TdRoomItemAsset> itemAsset,
                                  std::shared_ptr<const TdRoomItemAsset> nextItemAsset);
    Popup* showPopupRemoveTdItem(TdRoomTile* roomTile, std::shared_ptr<const TdRoomItemAsset> itemAsset);
    Popup* showPopupGetRandomTdItem();

    // -- The survivor-style run --
    Popup* showPopupResultSurvivor(GameResult gameResult);
    Popup* showPopupSelectLevelSvv();
    Popup* showPopupCharacterInfoSvv(int32_t index);
    Popup* showPopupTalentSurvivor();

    // ---- Tutorials and reward windows ----
    // Shows the tutorial template at `resourceName` once per install: false, doing nothing, when it
    // was shown before (or there is no such template, logged). Otherwise the flag (under the same name) is stored and saved at once, and
    // after `delay` seconds of unscaled time a copy is placed under `parent` (the canvas when none;
    // dropped when the parent has gone meanwhile); its director gets onEndedOrSkipped, and
    // onStarted gets that placed director. A copy that cannot be placed (parent gone, no copy, no
    // director) runs onEndedOrSkipped at once, so whatever its starter holds is let go.
    static bool loadOneTimeTutorial(const std::string& resourceName, float delay, engine::Transform* parent,
                                    std::function<void(TutorialDirector*)> onStarted,
                                    std::function<void()> onEndedOrSkipped);
    // ---- The shared reward window ----
    // Opens the reward list window and hands it the list (credited first when alsoSaveReward).
    PopupListPackageReward* showPopupListPackageReward(const std::vector<PackageItem>& listReward,
                                                       const std::string& description, bool alsoSaveReward);
    // One reward of a kind and an amount (item id 0).
    PopupListPackageReward* showPopupListPackageReward(PackageRewardType rewardType, int32_t amount,
                                                       const std::string& description, bool alsoSaveReward);
    // The reward list on the canvas there is, or with none the rewards credited (when alsoSaveReward)
    // and nothing shown: for the parts below the windows that hand out rewards.
    static Popup* showRewardList(const std::vector<PackageItem>& rewards, const std::string& description,
                                 bool alsoSaveReward);

    void awake() override;
    void onDestroy() override;
    const char* typeName() const override { return "CanvasGlobal"; }

private:
    friend struct CanvasGlobalTestAccess;

    // Opens window class T: reuses the cached copy while it exists, else places a copy of its
    // template under parent (the canvas when none) and caches it unless the copy prevents caching;
    // then activates the window, calls its Open and returns it. None (logged) when there is no
    // template or the template has no T at its root.
    template <class T>
    T* openPopup(CustomId customId = std::nullopt, engine::Transform* parent = nullptr) {
        engine::GameObject* go = openPopupObject(cacheKeyOf<T>(customId), ResourceLoader::getPathPopup<T>(customId),
                                                 parent, T::TYPE_NAME, &hasWindow<T>);
        T* window = go ? go->getComponent<T>() : nullptr;
        if (window) openWindow(window);
        popupRequested().emit(PopupRequest{T::TYPE_NAME, window});
        return window;
    }

    using WindowCheck = bool (*)(const engine::GameObject*);
    template <class T>
    static bool hasWindow(const engine::GameObject* go) {
        return go->getComponent<T>() != nullptr;
    }
    // The cached or newly placed window object (checked to carry the window class), moved under
    // its parent; none, logged, without a template or when the object lacks the class.
    engine::GameObject* openPopupObject(const std::string& key, const std::string& path, engine::Transform* parent,
                                        std::string_view className, WindowCheck check);
    void openWindow(Popup* window);
    static void reportMissingComponent(engine::GameObject* go, std::string_view className);
    bool isCachedAndShown(const std::string& key) const;
    std::shared_ptr<DialogListener> openDialog(std::string_view customId, const std::string& title,
                                               const std::string& content, const std::string& buttonLeft,
                                               const std::optional<std::string>& buttonRight);
    std::shared_ptr<DialogListener> openTemplateDialog(std::string_view customId);

    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> popupCache;
    static engine::Ref<CanvasGlobal> instance_;
};
