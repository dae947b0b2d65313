#pragma once
// The hero page's two tabs: switches the gem tab's and the hero tab's objects, and keeps the hero
// tab's red dot until the hero tab has been opened once (a stored flag, so it stays gone across
// restarts).
#include <vector>

#include "Kestrum/UI/NotificationHolder.h"
#include "engine/core/Core.h"

class TabGemHero : public engine::Behaviour, public NotificationHolder {
public:
    std::vector<engine::Ref<engine::GameObject>> listObjectGem;
    std::vector<engine::Ref<engine::GameObject>> listObjectHero;
    bool heroTabSeen = false;

    void setTabGemEnabled(bool isEnabled);
    void onClickButtonGem() { setTabGemEnabled(true); }
    void onClickButtonHero();

    bool isNotificationEnabled() override { return true; }
    void refreshNotification() override;
    bool hasNotification() override { return !heroTabSeen; }

    const char* typeName() const override { return "TabGemHero"; }
};
