#include "Game/Home/PageCastle.h"

#include "Game/Home/HomePages.h"
#include "Helper/StageHelper.h"
#include "Kestrum/UI/NotificationNode.h"
#include "Kestrum/Utility/EventRegister.h"

void PageCastle::onEnable() {
    MenuPageView::onEnable();
    EventRegister::StartEventListener<OnGameModeChangedEvent>(this);
    updatePanels();
}

void PageCastle::onDisable() {
    EventRegister::StopEventListener<OnGameModeChangedEvent>(this);
    MenuPageView::onDisable();
}

void PageCastle::updatePanels() {
    const GameMode mode = StageHelper::selectingGameMode();
    if (PanelTalentDay* day = panelDay.get()) day->gameObject()->setActive(mode == GameMode::Day);
    if (PanelTalentNight* night = panelNight.get()) night->gameObject()->setActive(mode == GameMode::Night);
}

namespace HomeLobby {

MenuPageView* buildCastlePage(engine::GameObject* page) {
    const bool wasActive = page->activeSelf();
    page->setActive(false);  // the page wakes once its panels are set
    auto* castle = page->addComponent<PageCastle>();
    page->addComponent<NotificationNode>();
    castle->panelDay = PanelTalentDay::build(page);
    castle->panelNight = PanelTalentNight::build(page);
    page->setActive(wasActive);
    return castle;
}

}  // namespace HomeLobby
