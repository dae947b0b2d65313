#pragma once
// Makes the links of a label tappable: a click on a link calls onClickLink with the world point of
// the click on the global canvas's plane (which link was hit is not passed).
#include <functional>

#include "engine/core/Core.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

class TextLinkHandler : public engine::Behaviour, public engine::PointerClickHandler {
public:
    engine::Ref<engine::Text> uiText;
    std::function<void(engine::Vector3)> onClickLink;

    void setOnClickLinkCallback(std::function<void(engine::Vector3)> callback);
    void onPointerClick(engine::PointerEventData& e) override;

    // The template default: the label on its own object.
    void reset();
    const char* typeName() const override { return "TextLinkHandler"; }
};
