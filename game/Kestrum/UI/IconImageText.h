#pragma once
// An icon with a label beside or under it.
#include <string>

#include "engine/core/Core.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class IconImageText : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> textContent;

    void setIconSprite(const engine::Sprite& sprite);
    void setText(const std::string& content);

    // The template defaults: the icon is its own image, the label the first one below.
    void reset();
    const char* typeName() const override { return "IconImageText"; }
};
