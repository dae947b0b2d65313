#pragma once
// A settings button with a small pop-out group that offers a quick choice between sound on and
// sound off. Its operations are bound to button events in the template; showing the group is the
// template's own event.
#include "engine/core/Core.h"

class UiDirectorSetting : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> groupSub;

    // Opens the settings window.
    void onClick();
    // Music and sound effects full on, then the group hides.
    void onClickSubMusicOn();
    // Music and sound effects off, then the group hides.
    void onClickSubMusicOff();
    void onClickHideSub();

    const char* typeName() const override { return "UiDirectorSetting"; }
};
