#pragma once
// The diamond balance; a tap opens the home screen's shop page.
#include <cstdint>

#include "Kestrum/UI/UiResourceVisual.h"

class UiResourceDiamond final : public UiResourceVisual<UiResourceDiamond> {
public:
    int32_t getValue() override;
    void onClick() override;
    static void connectStore();

    const char* typeName() const override { return "UiResourceDiamond"; }
};
