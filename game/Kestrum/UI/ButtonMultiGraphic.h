#pragma once
// A button that tints a list of extra graphics along with its own target graphic: with its own
// colour block (syncColorTint) or with a block of its own for them.
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

class ButtonMultiGraphic : public engine::Button {
public:
    std::vector<engine::Ref<engine::Graphic>> listExtraGraphic;
    bool syncColorTint = true;
    engine::ColorBlock m_ExtraColorBlock = engine::ColorBlock::defaultColorBlock();

    void setActive(bool isActive);
    // Replaces the normal colour of the button's own block, keeping its other entries.
    void setColorTintNormal(engine::Color color);
    const engine::ColorBlock& activeColorBlock() const { return syncColorTint ? colors() : m_ExtraColorBlock; }

    const char* typeName() const override { return "ButtonMultiGraphic"; }

protected:
    void doStateTransition(engine::SelectionState state, bool instant) override;
    void instantClearState() override;
};
