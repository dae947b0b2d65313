#pragma once
// One hero of the tower-defence hero list: its picture, its price while not owned, a mark while it is
// the hero of the runs.
#include <string>
#include <string_view>

#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Core.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ItemNode;
struct CharacterInfoVc;

class ILvPanelCharacterTd : public engine::Behaviour, public EventListener<OnHeroChangedEvent> {
public:
    static constexpr std::string_view PATH_TEMPLATE = "Item/ILvPanelCharacterTd";
    static constexpr std::string_view FORMAT_PRICE = "{0}";

    engine::Ref<engine::Image> imageCharacter;
    engine::Ref<ItemNode> nodeActive;
    engine::Ref<engine::GameObject> groupPrice;
    engine::Ref<engine::GameObject> groupPriceSignIn;
    engine::Ref<engine::GameObject> groupPriceDiamond;
    engine::Ref<engine::GameObject> groupPriceBiscuit;
    engine::Ref<engine::Text> textDiamondAmount;
    engine::Ref<engine::Text> textBiscuitAmount;
    const CharacterInfoVc* playerInfo = nullptr;

    void setData(const CharacterInfoVc* info);
    void updateUi();
    void onClick();
    void OnEvent(OnHeroChangedEvent) override { updateUi(); }
    const char* typeName() const override { return "ILvPanelCharacterTd"; }

protected:
    void onEnable() override;
    void onDisable() override { EventManager::RemoveListener<OnHeroChangedEvent>(this); }

private:
    // Shows one price mark and hides the other two; the price group itself is left alone.
    void showMark(const engine::Ref<engine::GameObject>& mark);
};
