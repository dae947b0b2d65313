#pragma once
// The base of every lobby page. The page asks the lobby's checker whether it is unlocked, takes
// part in the red-dot tree only while unlocked, and is shown and hidden by the lobby panel: a hide
// waits its delay in real time and is cancelled by a show that comes first.
#include <cstdint>
#include <functional>

#include "Kestrum/UI/NotificationHolder.h"
#include "engine/core/Core.h"

class MenuPageView : public engine::Behaviour, public NotificationHolder {
public:
    // Page index in, unlocked out.
    std::function<bool(int32_t)> pageUnlockedChecker;

    int32_t pageIndex() const { return pageIndex_; }
    void setPageIndex(int32_t index) { pageIndex_ = index; }
    bool isPageUnlocked() const { return pageUnlockedChecker && pageUnlockedChecker(pageIndex_); }

    bool isNotificationEnabled() override { return isPageUnlocked(); }
    void refreshNotification() override {}
    // Deactivates the page `delay` seconds of real time from now.
    virtual void hide(float delay);
    // Cancels a pending hide and activates the page.
    virtual void show();
    bool hasNotification() override { return false; }
    // How far, in pages, the scroll position is from this page while it is the current one.
    virtual void onScrollAway(float percent) { (void)percent; }

    const char* typeName() const override { return "MenuPageView"; }

private:
    int32_t pageIndex_ = 0;
};
