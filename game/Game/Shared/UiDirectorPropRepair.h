#pragma once
// The repair prop of the night's user survivor, or of the tower-defence player in that mode: a tap
// fires it when it can be used and follows its 30 s cooldown.
#include "Game/Shared/UiDirectorPropButton.h"

class UiDirectorPropRepair : public UiDirectorPropButton {
public:
    static constexpr float FULL_COOLDOWN = 30.f;

    void onClick() override;
    const char* typeName() const override { return "UiDirectorPropRepair"; }
};
