/*
 * Drives the lobby's pages. Bar taps, finished drags and calls through MainPanelLink lead to
 * goToPage, which refuses locked pages and otherwise scrolls, shows and hides pages, moves the
 * bar, switches music and announces the new HUD. awake wires pages, bar items and scroll view
 * before start opens the play page. Scroll movement returns through OnValueChanged, which places
 * the bar handle and tells the current page how far away it is.
 */
#include "Game/Home/MainUIPanel.h"

#include <cmath>

#include "Game/Home/HomeTexts.h"
#include "Helper/StageHelper.h"
#include "Kestrum/UI/BackPressHandler.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/MainPanelLink.h"
#include "Kestrum/Utility/EventRegister.h"
#include "Kestrum/Utility/TExtension.h"
#include "Kestrum/Utility/TUtils.h"
#include "Kestrum/UI/NotificationNode.h"

engine::Ref<MainUIPanel> MainUIPanel::instance_;

// These thresholds must stay in step with the numbers in toastTextOfLockedPage. The shop opens at
// day index 4 and its toast names 4; the castle needs day 3 and night 3, and its toast names 3 and
// 3.
bool MainUIPanel::pageUnlockedChecker(int32_t pageIndex) {
    const int32_t day = StageHelper::reachedDayIndex();
    const int32_t night = StageHelper::reachedNightIndex();
    switch (pageIndex) {
        case PAGE_SHOP_INDEX: return day > 3;
        case PAGE_HERO_INDEX: return night > 1;
        case PAGE_WORLD_INDEX: return true;
        case PAGE_CASTLE_INDEX: return day >= 3 && night > 2;
        case PAGE_CHALLENGE_INDEX: return night > 4;
        // A negative index also lands here and counts as locked.
        default: return pageIndex > PAGE_CHALLENGE_INDEX;
    }
}

std::string MainUIPanel::getStageNumberHighlighted(int32_t stageNumber) {
    return TUtils::FormatString(HomeTexts::FORMAT_STAGE_HIGHLIGHT, stageNumber);
}

std::string MainUIPanel::toastTextOfLockedPage(int32_t pageIndex) {
    switch (pageIndex) {
        case PAGE_SHOP_INDEX: return HomeTexts::text(HomeTexts::UNLOCK_PAGE_DAY, {getStageNumberHighlighted(4)});
        case PAGE_HERO_INDEX: return HomeTexts::text(HomeTexts::UNLOCK_PAGE_NIGHT, {getStageNumberHighlighted(2)});
        case PAGE_CASTLE_INDEX:
            return HomeTexts::text(HomeTexts::UNLOCK_PAGE_BOTH, {getStageNumberHighlighted(3), getStageNumberHighlighted(3)});
        case PAGE_CHALLENGE_INDEX: return HomeTexts::text(HomeTexts::UNLOCK_PAGE_NIGHT, {getStageNumberHighlighted(5)});
        default: return {};
    }
}

void MainUIPanel::showToastClearStageToUnlockPage(int32_t pageIndex) {
    const std::string text = toastTextOfLockedPage(pageIndex);
    if (text.empty()) return;
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(text, TOAST_SECONDS);
}

int32_t MainUIPanel::getCurrentLobbyHud() const {
    // The unsigned casts let one comparison reject both ends: -1 becomes 4294967295, which is
    // above 4, and so yields the play page.
    return static_cast<uint32_t>(currentPage_) <= static_cast<uint32_t>(PAGE_CHALLENGE_INDEX) ? currentPage_
                                                                                             : PAGE_WORLD_INDEX;
}

MenuPageView* MainUIPanel::page(int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(pageViews.size()) ? pageViews[index].get() : nullptr;
}

PageScrollbarItem* MainUIPanel::barItem(int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(scrollBarItems.size()) ? scrollBarItems[index].get() : nullptr;
}

void MainUIPanel::awake() {
    instance_ = this;
    // Has to be set before the handle is sized, because pageButtonWidth divides by pageCount + 1.
    pageCount = static_cast<int32_t>(pageViews.size());
    if (engine::RectTransform* handle = scrollBarHandle.get()) {
        const float sx = handle->localScale().x;
        // Dividing by the handle's own scale keeps its drawn width at two slots. With five pages a
        // slot is 1080 / 6 = 180, so the width is 360 at scale 1 and 720 at scale 0.5. A zero
        // scale is treated as 1 to avoid dividing by it.
        const float w = pageButtonWidth() * 2.f / (sx != 0.f ? sx : 1.f);
        handle->setSizeDelta({w, handle->sizeDelta().y});
    }
    if (ScrollRectBase* view = scrollView.get()) view->SetWhole(cellMatch.get(), pageCount);
    engine::Ref<MainUIPanel> self(this);
    for (int32_t i = 0; i < pageCount; ++i) {
        if (PageScrollbarItem* item = barItem(i)) {
            item->slotWidth = [self] { return self ? self->pageButtonWidth() : 0.f; };
            item->init(i, &MainUIPanel::pageUnlockedChecker, &MainUIPanel::showToastClearStageToUnlockPage);
            item->AddButtonClick([self](int32_t p) {
                if (self) self->goToPage(p);
            });
        }
        if (MenuPageView* view = page(i)) {
            view->pageUnlockedChecker = &MainUIPanel::pageUnlockedChecker;
            view->setPageIndex(i);
        }
    }
    if (ScrollRectBase* view = scrollView.get()) {
        view->ValueChanged = [self](engine::Vector2 v) {
            if (self) self->OnValueChanged(v);
        };
        view->EndDragItem = [self](int32_t p) {
            if (self) self->EndDragItem(p);
        };
    }
}

void MainUIPanel::start() {
    // currentPage_ starts at 0, so this is a real switch from the shop to the play page. Both
    // pages use the battle music, so switchMusic changes nothing and the first track has to be
    // started below.
    goToPage(PAGE_WORLD_INDEX);
    if (MusicPlayer* music = bgmBattle.get()) music->playClip(FIRST_BGM_FADE);
}

void MainUIPanel::onEnable() {
    BackPressHandler::addListener(this);
    EventRegister::StartEventListener<OnProductPackageRewarded>(this);
    EventRegister::StartEventListener<CheckNotificationEvent>(this);
    // The counters and the home tutorial, below this layer, reach the lobby through the link.
    engine::Ref<MainUIPanel> self(this);
    MainPanelLink::setGoToPage([self](int32_t page) {
        if (self) self->goToPage(page);
    });
    refreshNotification();
}

void MainUIPanel::onDisable() {
    BackPressHandler::removeListener(this);
    EventRegister::StopEventListener<OnProductPackageRewarded>(this);
    EventRegister::StopEventListener<CheckNotificationEvent>(this);
    MainPanelLink::setGoToPage(nullptr);
}

void MainUIPanel::onDestroy() {
    // Only the registered panel clears the pointer, so destroying an older panel leaves a newer
    // one registered.
    if (instance_.get() == this) instance_ = nullptr;
}

void MainUIPanel::goToPage(int32_t nextPage) {
    // A locked page is refused without a toast, and asking for the current page does nothing at
    // all.
    if (nextPage == currentPage_ || !pageUnlockedChecker(nextPage)) return;
    if (ScrollRectBase* view = scrollView.get()) view->SetPage(nextPage, true, nullptr);
    if (MenuPageView* old = page(currentPage_)) old->hide(PAGE_HIDE_DELAY);
    if (MenuPageView* next = page(nextPage)) next->show();

    std::vector<int32_t> passed;
    const int32_t step = nextPage > currentPage_ ? 1 : -1;
    // Collects the old page and those between, leaving out the target: going from 2 to 4 gives 2
    // and 3, going from 3 to 1 gives 3 and 2.
    for (int32_t i = currentPage_; i != nextPage; i += step) passed.push_back(i);
    if (PageScrollbarItem* item = barItem(currentPage_)) item->unfocus();
    if (PageScrollbarItem* item = barItem(nextPage)) item->focus();
    for (int32_t i : passed)
        if (PageScrollbarItem* item = barItem(i)) item->move(nextPage);

    // lastPage must be stored before currentPage_ changes, and both must be set before switchMusic
    // compares them.
    lastPage = currentPage_;
    currentPage_ = nextPage;
    switchMusic();
    EventManager::TriggerEvent(UpdateLobbyHudEvent{static_cast<LobbyHud>(getCurrentLobbyHud())});
}

void MainUIPanel::switchMusic() {
    // Pages 0 to 2 share the battle track, and 3 and 4 the other one. Going from 1 to 2 leaves the
    // music alone; going from 2 to 3 fades one out and the other in.
    const bool wasBattle = lastPage < PAGE_CASTLE_INDEX;
    const bool isBattle = currentPage_ <= PAGE_WORLD_INDEX;
    if (wasBattle == isBattle) return;
    MusicPlayer* from = (wasBattle ? bgmBattle : bgmTalent).get();
    MusicPlayer* to = (isBattle ? bgmBattle : bgmTalent).get();
    if (from) from->pause(BGM_FADE_DURATION);
    if (to) to->playClip(BGM_FADE_DURATION);
}

void MainUIPanel::EndDragItem(int32_t pageIndex) {
    if (pageUnlockedChecker(pageIndex)) {
        goToPage(pageIndex);
        return;
    }
    for (int32_t i = 0; i < pageCount; ++i) {
        // The product is positive only for pages on the side the drag went to. Dragging from 2 to
        // a locked 3 gives 1 * 2 for page 4, so the lobby goes there if it is unlocked.
        if ((pageIndex - currentPage_) * (i - currentPage_) > 0 && pageUnlockedChecker(i)) {
            goToPage(i);
            return;
        }
    }
    // goToPage would return early for the current page, so the scroll view is told directly to
    // move back.
    if (ScrollRectBase* view = scrollView.get()) view->SetPage(currentPage_, true, nullptr);
}

void MainUIPanel::OnValueChanged(engine::Vector2 value) {
    scrollpercentx = value.x;
    const auto n = static_cast<float>(pageCount);
    const float w = pageButtonWidth();
    // Centres the bar on 0. With five pages and a slot of 180, scroll 0 gives 180 * (0 - 2) =
    // -360, 0.5 gives 0 and 1 gives 360.
    if (engine::RectTransform* handle = scrollBarHandle.get())
        handle->setAnchoredPositionX(w * (scrollpercentx * (n - 1.f) - ((n + 1.f) * 0.5f - 1.f)));
    // The distance is in pages: on page 2 at scroll 0.75 it is |2 - 3| = 1.
    if (MenuPageView* current = page(currentPage_))
        current->onScrollAway(std::fabs(static_cast<float>(currentPage_) - scrollpercentx * (n - 1.f)));
}

void MainUIPanel::refreshNotification() {
    engine::Ref<MainUIPanel> self(this);
    // The delayed call reads the state at the time it runs, so it also sees changes made after the
    // request.
    TExtension::invokeDelayed(this, 0.f, [self] {
        if (!self) return;
        for (const auto& ref : self->pageViews)
            if (MenuPageView* view = ref.get())
                if (auto* node = view->getComponent<NotificationNode>()) node->refreshNotification();
    });
}
