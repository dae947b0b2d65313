#pragma once
// On the first visit of the home screen, opens the tutorial stage picker half a second after the
// screen starts; on every later visit it removes itself.
#include "engine/core/Core.h"

class MetaTutorialLobby : public engine::Behaviour {
public:
    static constexpr const char* KEY_SHOWN = "tutorial_lobby_shown";
    static constexpr float OPEN_DELAY = 0.5f;

    const char* typeName() const override { return "MetaTutorialLobby"; }

protected:
    void start() override;
};
