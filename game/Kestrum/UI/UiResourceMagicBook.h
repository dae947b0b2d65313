/*
 * Passes itself to UiResource as T, which gives this kind its own counter list; a tap runs the
 * empty base onClick.
 */
#pragma once
// The magic book point balance.
#include <cstdint>

#include "Kestrum/UI/UiResource.h"

class UiResourceMagicBook final : public UiResource<UiResourceMagicBook> {
public:
    int32_t getValue() override;
    static void connectStore();

    const char* typeName() const override { return "UiResourceMagicBook"; }
};
