#pragma once
// The hero page's gear panel: the six gear cards and the power point; upgrades every piece as far as the
// balances allow.
#include <cstdint>
#include <string>
#include <vector>

#include "Game/Home/ItemGear.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class PanelLobbyGear : public engine::Behaviour, public EventListener<OnGearUpgradeEvent> {
public:
    std::vector<engine::Ref<ItemGear>> listItemGear;
    engine::Ref<engine::Text> textPowerPoint;

    static engine::Ref<PanelLobbyGear>& instance();

    void updateUiGear();
    void onClickButtonQuickUpgrade();
    // The card of a gear piece, or none.
    ItemGear* itemGearOf(GearType type) const;
    void OnEvent(OnGearUpgradeEvent) override { updateUiGear(); }

    const char* typeName() const override { return "PanelLobbyGear"; }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
};
