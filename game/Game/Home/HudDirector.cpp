/*
 * Shows the HUD whose index matches the value carried by the latest event and hides the rest.
 */
#include "Game/Home/HudDirector.h"

#include "Kestrum/Utility/EventRegister.h"

void HudDirector::onEnable() { EventRegister::StartEventListener<UpdateLobbyHudEvent>(this); }
void HudDirector::onDisable() { EventRegister::StopEventListener<UpdateLobbyHudEvent>(this); }

void HudDirector::OnEvent(UpdateLobbyHudEvent e) {
    const auto v = static_cast<int32_t>(e.lobbyHud);
    // Array order must follow the numeric values of lobbyHud; a value outside 0 to 4 hides all
    // five.
    const engine::Ref<engine::GameObject>* huds[] = {&hudShop, &hudHero, &hudBattle, &hudTalent, &hudChallenge};
    for (int32_t i = 0; i < 5; ++i)
        if (engine::GameObject* hud = huds[i]->get()) hud->setActive(v == i);
}
