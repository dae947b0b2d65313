#pragma once
// Swaps the lobby's top HUD with the page: one HUD object per page, the one of the page shown
// active. Listens only while active; a HUD keeps its last state meanwhile.
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Core.h"

class HudDirector : public engine::Behaviour, public EventListener<UpdateLobbyHudEvent> {
public:
    engine::Ref<engine::GameObject> hudShop, hudHero, hudBattle, hudTalent, hudChallenge;

    void OnEvent(UpdateLobbyHudEvent e) override;
    const char* typeName() const override { return "HudDirector"; }

protected:
    void onEnable() override;
    void onDisable() override;
};
