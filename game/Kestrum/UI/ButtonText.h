#pragma once
// A button with a label that tints the label and a list of extra graphics along with its own
// target graphic: with its own colour block (syncColorTint) or with the label's block. Without a
// label it is a plain button.
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

class ButtonText : public engine::Button {
public:
    engine::Ref<engine::Text> m_Text;
    std::vector<engine::Ref<engine::Graphic>> listExtraGraphic;
    bool syncColorTint = true;
    engine::ColorBlock m_TextColorBlock = engine::ColorBlock::defaultColorBlock();

    void setActive(bool isActive);
    void setColorTintNormal(engine::Color color);
    // Sets the label's text; nothing without a label.
    void setText(const std::string& text);
    engine::Text* uiText() const { return m_Text.get(); }
    const engine::ColorBlock& activeColorBlock() const { return syncColorTint ? colors() : m_TextColorBlock; }

    const char* typeName() const override { return "ButtonText"; }

protected:
    void doStateTransition(engine::SelectionState state, bool instant) override;
    void instantClearState() override;

private:
    // The label first, then the extra graphics.
    std::vector<engine::Ref<engine::Graphic>> tintedGraphics() const;
};
