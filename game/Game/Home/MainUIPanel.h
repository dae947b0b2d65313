#pragma once
// The lobby of the home scene: a row of five full-screen pages (shop, hero, play, castle,
// challenge) moved by dragging or by the page bar. The panel decides which pages are unlocked by
// stage progress, performs every page switch (scroll, page show and hide, bar slides, music, HUD
// notice) and refreshes the pages' red dots one frame after each request.
#include <cstdint>
#include <string>
#include <vector>

#include "Game/Home/MenuPageView.h"
#include "Game/Home/PageScrollbarItem.h"
#include "Kestrum/UI/BackPressListener.h"
#include "Kestrum/UI/ScrollRectBase.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Meta/MusicPlayer.h"
#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"

class MainUIPanel : public engine::Behaviour,
                    public BackPressListener,
                    public EventListener<OnProductPackageRewarded>,
                    public EventListener<CheckNotificationEvent> {
public:
    static constexpr float DESIGN_WIDTH = 1080.f;
    static constexpr float DESIGN_HEIGHT = 1920.f;
    static constexpr int32_t PAGE_SHOP_INDEX = 0;
    static constexpr int32_t PAGE_HERO_INDEX = 1;
    static constexpr int32_t PAGE_WORLD_INDEX = 2;
    static constexpr int32_t PAGE_CASTLE_INDEX = 3;
    static constexpr int32_t PAGE_CHALLENGE_INDEX = 4;
    static constexpr float BGM_FADE_DURATION = 0.5f;
    static constexpr float FIRST_BGM_FADE = 1.f;
    static constexpr float PAGE_HIDE_DELAY = 0.5f;
    static constexpr float TOAST_SECONDS = 1.5f;

    static MainUIPanel* instance() { return instance_.get(); }

    // ---- authored ----
    engine::Ref<ScrollRectBase> scrollView;
    engine::Ref<engine::RectTransform> cellMatch;
    engine::Ref<engine::RectTransform> scrollBarHandle;
    std::vector<engine::Ref<MenuPageView>> pageViews;
    std::vector<engine::Ref<PageScrollbarItem>> scrollBarItems;
    engine::Ref<MusicPlayer> bgmBattle;
    engine::Ref<MusicPlayer> bgmTalent;

    // ---- state ----
    float scrollpercentx = 0;
    int32_t pageCount = 0;
    int32_t lastPage = 0;
    int32_t currentPage() const { return currentPage_; }
    float pageButtonWidth() const { return DESIGN_WIDTH / static_cast<float>(pageCount + 1); }

    void goToPage(int32_t nextPage);
    // The unlock rules of the five pages; any index above 4 counts as unlocked.
    static bool pageUnlockedChecker(int32_t pageIndex);
    static void showToastClearStageToUnlockPage(int32_t pageIndex);
    static std::string toastTextOfLockedPage(int32_t pageIndex);
    static std::string getStageNumberHighlighted(int32_t stageNumber);
    int32_t getCurrentLobbyHud() const;
    void EndDragItem(int32_t pageIndex);
    void OnValueChanged(engine::Vector2 value);
    void refreshNotification();

    bool onBackPress() override { return false; }
    void OnEvent(OnProductPackageRewarded) override { refreshNotification(); }
    void OnEvent(CheckNotificationEvent) override { refreshNotification(); }

    const char* typeName() const override { return "MainUIPanel"; }

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    MenuPageView* page(int32_t index) const;
    PageScrollbarItem* barItem(int32_t index) const;
    void switchMusic();

    int32_t currentPage_ = 0;
    static engine::Ref<MainUIPanel> instance_;
};
