#pragma once
// A label widget.
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class ItemText : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textContent;

    void setText(const std::string& text);
    void setColor(engine::Color color);
    // Shows or hides its own object.
    void setActive(bool isActive);

    // The template default: the first label at or below its object.
    void reset();
    const char* typeName() const override { return "ItemText"; }
};
