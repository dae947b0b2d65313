#pragma once
// One hero of the hero lists: its icon and name, a frame while it is the hero shown, and its price
// mark while it is not owned (the diamond price, or the sign-in mark). A tap shows the hero in the
// hero tab's info panel and, when the hero is free or owned, makes it the hero of the runs.
#include <cstdint>
#include <string>
#include <string_view>

#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct HeroAsset;

class ILvPanelCharacterVc : public engine::Behaviour, public EventListener<OnHeroChangedEvent> {
public:
    static constexpr std::string_view TEMPLATE = "Home/ILvPanelCharacterVc";
    static constexpr engine::Vector2 SIZE{230, 280};

    engine::Ref<engine::Image> imageCharacter;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::GameObject> frameSelected;
    engine::Ref<engine::GameObject> groupPrice;
    engine::Ref<engine::GameObject> groupPriceSignIn;
    engine::Ref<engine::GameObject> groupPriceDiamond;
    engine::Ref<engine::Text> textDiamondAmount;

    // The hero's id, 0 before setData.
    int32_t heroId() const { return heroId_; }
    // The hero's record, or none.
    const HeroAsset* hero() const;

    void setData(const HeroAsset& playerInfo);
    void updateUi();
    void setStatusSelected(int32_t heroId);
    void onClick();
    void OnEvent(OnHeroChangedEvent) override { updateUi(); }

    // Registers the item template once per process.
    static void registerTemplate();
    const char* typeName() const override { return "ILvPanelCharacterVc"; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    int32_t heroId_ = 0;
};
