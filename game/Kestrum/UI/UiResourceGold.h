#pragma once
// The gold balance; a tap opens the home screen's shop page.
#include <cstdint>

#include "Kestrum/UI/UiResourceVisual.h"

class UiResourceGold final : public UiResourceVisual<UiResourceGold> {
public:
    int32_t getValue() override;
    void onClick() override;
    static void connectStore();

    const char* typeName() const override { return "UiResourceGold"; }
};
