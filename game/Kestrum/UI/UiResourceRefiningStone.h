/*
 * Passes itself to UiResource as T, which gives this kind its own counter list; a tap runs the
 * empty base onClick.
 */
#pragma once
// The refining stone balance.
#include <cstdint>

#include "Kestrum/UI/UiResource.h"

class UiResourceRefiningStone final : public UiResource<UiResourceRefiningStone> {
public:
    int32_t getValue() override;
    static void connectStore();

    const char* typeName() const override { return "UiResourceRefiningStone"; }
};
