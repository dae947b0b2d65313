#pragma once
// The hero page (lobby page 1). Two tabs: the gem tab (the gem formations, the attribute button and
// the gem and gear panels) and the hero tab (the hero list and the info panel). The page refreshes
// its gem tab a frame after it is shown and whenever a formation is chosen; TabGemHero switches
// the two tabs.
#include <cstdint>
#include <vector>

#include "Game/Home/GemPanels.h"
#include "Game/Home/MenuPageView.h"
#include "Game/Home/TabGemHero.h"
#include "Kestrum/UI/ItemNode.h"
#include "engine/core/Core.h"

class PageHero : public MenuPageView {
public:
    static PageHero* instance() { return instance_.get(); }

    // The gem tab's panels (placed in gemPanelHost); the page redraws them in updateUi.
    engine::Ref<PanelLobbyGear> panelGear;
    engine::Ref<PanelLobbyInventory> panelInventory;
    engine::Ref<TabGemHero> tabGemHero;
    std::vector<engine::Ref<ItemNode>> listNodeButtonFormation;
    // Where the gem inventory and gear panels stand in the gem tab.
    engine::Ref<engine::GameObject> gemPanelHost;

    void updateUi();
    // updateUi on a later frame, from the start-up root (so also when the page is hidden meanwhile).
    void updateUiDelayed();
    void onClickButtonFormation(int32_t index);
    // Opens the summed gem effects when at least one gem is inlaid in the current formation.
    void onClickButtonAttribute();
    // A touch on the page's background closes the gem inlay window when it is open and at rest.
    void onTouchBg();

    const char* typeName() const override { return "PageHero"; }

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    static engine::Ref<PageHero> instance_;
};
