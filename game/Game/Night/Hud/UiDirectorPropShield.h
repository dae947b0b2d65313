#pragma once
// The shield prop of the night's user survivor, paid for through the rewarded-ad gate: when the gate
// succeeds the survivor is asked to raise the shield (it refuses when its room broke meanwhile) and
// the 180 s cooldown is followed. A gate that does not succeed changes nothing.
#include "Game/Shared/UiDirectorPropButton.h"

class UiDirectorPropShield : public UiDirectorPropButton {
public:
    static constexpr float FULL_COOLDOWN = 180.f;

    void onClick() override;
    const char* typeName() const override { return "UiDirectorPropShield"; }
};
