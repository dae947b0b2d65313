#pragma once
// The hero tab of the hero page: the list of every hero, the animated preview and the info panel
// of one hero (PanelLobbyHeroInfo). The preview stands on a stage
// shared with the gem tab and moves to each tab's own place when the tab switches.
#include <cstdint>
#include <string>
#include <vector>

#include "Game/Home/ILvPanelCharacterVc.h"
#include "Game/Home/PanelLobbyHeroInfo.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Core.h"

class PanelLobbyHero : public engine::Behaviour, public EventListener<OnHeroChangedEvent> {
public:
    static PanelLobbyHero* instance() { return instance_.get(); }

    std::string itemTemplate{ILvPanelCharacterVc::TEMPLATE};
    engine::Ref<engine::Transform> layoutItemHero;
    engine::Ref<engine::Transform> heroPreviewContainer;
    engine::Ref<PanelLobbyHeroInfo> panelHeroInfo;
    engine::Ref<engine::Transform> previewPointGem;
    engine::Ref<engine::Transform> previewPointHero;
    engine::Ref<engine::GameObject> heroPreview;
    std::vector<engine::Ref<ILvPanelCharacterVc>> listItemHero;

    // The hero whose preview stands on the stage (0 before the first).
    int32_t heroPreviewId() const { return heroPreviewId_; }
    void updateHeroPreview(int32_t heroId);
    void onSwitchTabGemHero(bool isTabGem);
    void OnEvent(OnHeroChangedEvent) override;

    const char* typeName() const override { return "PanelLobbyHero"; }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    int32_t heroPreviewId_ = 0;
    static engine::Ref<PanelLobbyHero> instance_;
};
