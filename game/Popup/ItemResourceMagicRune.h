#pragma once
#include <cstdint>
#include <vector>

#include "Kestrum/UI/ItemResource.h"
#include "engine/core/Core.h"

// The icon of a magic rune skill (skill id i + 1 at index i), or the generic rune for 0.
class ItemResourceMagicRune : public ItemResource {
public:
    std::vector<engine::Ref<engine::GameObject>> listIcon;
    engine::Ref<engine::GameObject> iconMagicRuneNone;

    void setIcon(int32_t skillId);
    const char* typeName() const override { return "ItemResourceMagicRune"; }

protected:
    void awake() override;
};
