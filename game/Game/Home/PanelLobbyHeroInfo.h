#pragma once
// The info panel of one hero on the hero page, from which an unowned hero is bought with diamonds.
#include <cstdint>

#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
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
