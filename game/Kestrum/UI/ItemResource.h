#pragma once
// A reward tile: an icon with an amount and, on a tap, a description box that pops up beside it
// (by default a third of the way from the canvas centre toward the tile, so it stays on screen).
// The reward tiles of the home windows derive from it.
#include <cstdint>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class ItemResource : public engine::Behaviour {
public:
    static constexpr float POP_SECONDS = 0.3f;

    engine::Ref<engine::Text> textAmount;  // none: the tile shows no amount
    bool willShowDescription = true;
    engine::Ref<engine::GameObject> groupDescription;
    bool alwaysAlignCenter = true;

    void setCount(int32_t amount);
    void hideTextAmount();
    virtual void onClick();
    void rebuildDescriptionLayout();

    const char* typeName() const override { return "ItemResource"; }

protected:
    void awake() override;
};
