#pragma once
// The hero tab of the hero page: the list of every hero, the animated preview and the info panel
// of one hero, from which an unowned hero is bought with diamonds. The preview stands on a stage
// shared with the gem tab and moves to each tab's own place when the tab switches.
#include <cstdint>
#include <string>
#include <vector>

#include "Game/Home/ILvPanelCharacterVc.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

struct HeroAsset;

class PanelLobbyHeroInfo : public engine::Behaviour, public EventListener<OnGameModeChangedEvent> {
public:
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textEffect;
    engine::Ref<engine::GameObject> buttonDiamond;
    engine::Ref<engine::Text> textPriceDiamond;

    // The shown hero's record, or none.
    const HeroAsset* hero() const;
    void setData(const HeroAsset* playerInfo);
    void onClickButtonBuyWithDiamond();
    void OnEvent(OnGameModeChangedEvent) override { updateTextEffect(); }

    const char* typeName() const override { return "PanelLobbyHeroInfo"; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void updateTextEffect();
    int32_t heroId_ = 0;
};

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
