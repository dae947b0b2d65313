#pragma once
// The hero's power figure: the gear's power point, kept up to date while shown; a tap opens the
// window that tells what the power point adds in the selected mode.
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class UiHeroPowerPoint : public engine::Behaviour, public EventListener<OnGearUpgradeEvent> {
public:
    // The figure's label, or none (the tap alone).
    engine::Ref<engine::Text> textPowerPoint;

    void onClick();
    void refresh();
    void OnEvent(OnGearUpgradeEvent) override { refresh(); }

    // A tappable figure of `size` at `pos` under `parent`.
    static UiHeroPowerPoint* build(engine::GameObject* parent, engine::Vector2 size, engine::Vector2 pos);
    const char* typeName() const override { return "UiHeroPowerPoint"; }

protected:
    void onEnable() override;
    void onDisable() override;
};
