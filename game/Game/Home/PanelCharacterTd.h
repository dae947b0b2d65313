#pragma once
// The tower-defence hero list of the lobby: one item per hero of the mode's table, in table order.
// An item shows the hero's portrait, a mark on the selected hero and its price while not owned; a
// tap opens the hero's card. Items refresh on every hero change while active.
#include <string>
#include <string_view>

#include "Game/Home/ILvPanelCharacterTd.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Core.h"

class PanelCharacterTd : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> characterLayout;
    std::string prefabItemCharacter{ILvPanelCharacterTd::PATH_TEMPLATE};

    static void registerTemplate();
    const char* typeName() const override { return "PanelCharacterTd"; }

protected:
    void start() override;
};
