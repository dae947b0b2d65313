#pragma once
// The stamina balance; a tap opens the window that sells stamina.
#include <cstdint>

#include "Kestrum/UI/UiResource.h"

class UiResourceStamina final : public UiResource<UiResourceStamina> {
public:
    int32_t getValue() override;
    void onClick() override;
    static void connectStore();

    const char* typeName() const override { return "UiResourceStamina"; }
};
