#pragma once
// The lobby's castle page: the day panel while the day mode is selected, the night talent panel
// while the night mode is, swapped at once when the mode changes on the play page.
#include "Game/Home/MenuPageView.h"
#include "Game/Home/PanelTalentDay.h"
#include "Game/Home/PanelTalentNight.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"

class PanelMonsterPreview;

class PageCastle : public MenuPageView, public EventListener<OnGameModeChangedEvent> {
public:
    static PageCastle* instance() { return instance_.get(); }
    engine::Ref<PanelTalentDay> panelDay;
    engine::Ref<PanelTalentNight> panelNight;
    // The day panel's bestiary: the monsters of the selected day stage.
    engine::Ref<PanelMonsterPreview> bestiary;

    void updatePanels();
    void OnEvent(OnGameModeChangedEvent) override { updatePanels(); }
    void awake() override { instance_ = this; }
    void onEnable() override;
    void onDisable() override;
    const char* typeName() const override { return "PageCastle"; }

private:
    static inline engine::Ref<PageCastle> instance_;
};
