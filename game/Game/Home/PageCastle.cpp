/*
 * Shows the talent panel that matches the selected game mode, and builds the page that holds both
 * panels. updatePanels does the switching, when the page is enabled and on a mode change event
 * while it is, and rebuilds the monster rows in day mode. buildCastlePage keeps the page inactive
 * while it links the panels, so that onEnable finds them.
 */
#include "Game/Home/PageCastle.h"

#include "Game/Home/HomePages.h"
#include "Helper/StageHelper.h"
#include "Kestrum/UI/NotificationNode.h"
#include "Kestrum/Utility/EventRegister.h"
#include "Popup/PopupKit.h"
#include "Popup/PanelMonsterPreview.h"

void PageCastle::onEnable() {
    MenuPageView::onEnable();
    EventRegister::StartEventListener<OnGameModeChangedEvent>(this);
    // A mode change while the page was off reached no listener here, so the panels are brought up
    // to date now.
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
    // The bestiary follows the selected stage; it builds itself when it first starts.
    if (PanelMonsterPreview* rows = bestiary.get(); rows && mode == GameMode::Day && rows->hasStarted()) rows->build();
}

namespace HomeLobby {

MenuPageView* buildCastlePage(engine::GameObject* page) {
    const bool wasActive = page->activeSelf();
    page->setActive(false);  // the page wakes once its panels are set
    auto* castle = page->addComponent<PageCastle>();
    page->addComponent<NotificationNode>();
    castle->panelDay = PanelTalentDay::build(page);
    castle->panelNight = PanelTalentNight::build(page);
    if (PanelTalentDay* day = castle->panelDay.get())
        if (engine::GameObject* group = day->groupBestiary.get()) {
            // The row templates are in place before the component that uses them can start.
            PanelMonsterPreview::registerRowTemplates();
            engine::GameObject* holder = UiBuild::element("Bestiary", group, {880, 740}, {0, -110});
            auto* rows = holder->addComponent<PanelMonsterPreview>();
            rows->layout = PopupKit::column(holder, "Layout", {880, 740}, {0, 0}, 820, 20, true)->transform();
            castle->bestiary = rows;
        }
    // A page that came in inactive stays so.
    page->setActive(wasActive);
    return castle;
}

}  // namespace HomeLobby
