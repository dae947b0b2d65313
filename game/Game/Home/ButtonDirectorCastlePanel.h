#pragma once
// One of the three section buttons of the castle page's day panel: its lit frame while chosen and
// its red dot.
#include "Kestrum/UI/ItemNode.h"
#include "engine/core/Core.h"

class ButtonDirectorCastlePanel : public engine::Behaviour {
public:
    engine::Ref<ItemNode> nodeFrameActive;
    engine::Ref<engine::GameObject> iconAlarm;

    void onClick();
    void setFrameActive(bool isActive);
    void setAlarmActive(bool isActive);
    bool isFrameActive() const;
    const char* typeName() const override { return "ButtonDirectorCastlePanel"; }
};
