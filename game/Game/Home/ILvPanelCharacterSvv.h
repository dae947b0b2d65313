#pragma once
// One lobby cell of the Brakkan roster: the hero's picture, a mark when it is the selected hero,
// and its price until it is owned. Refreshes on every hero change while active.
#include "Helper/CharacterHelperSvv.h"
#include "Helper/CharacterInfoSvv.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Core.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class ItemNode;

class ILvPanelCharacterSvv : public engine::Behaviour, public EventListener<OnHeroChangedEvent> {
public:
    engine::Ref<engine::Image> imageCharacter;
    engine::Ref<ItemNode> nodeActive;
    engine::Ref<engine::GameObject> groupPrice, groupPriceSignIn, groupPriceDiamond, groupPriceBiscuit;
    engine::Ref<engine::Text> textDiamondAmount, textBiscuitAmount;

    const CharacterInfoSvv* playerInfo() const { return playerInfo_; }
    void setData(const CharacterInfoSvv* info);
    void updateUi();
    void OnEvent(OnHeroChangedEvent) override { updateUi(); }
    const char* typeName() const override { return "ILvPanelCharacterSvv"; }

protected:
    void onEnable() override;
    void onDisable() override { EventManager::RemoveListener<OnHeroChangedEvent>(this); }

private:
    const CharacterInfoSvv* playerInfo_ = nullptr;
};
