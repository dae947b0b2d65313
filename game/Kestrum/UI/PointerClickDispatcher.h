#pragma once
// Runs its action when its object is clicked (a tile's sticker, say).
#include <functional>

#include "engine/core/Core.h"
#include "engine/ui/EventSystem.h"

class PointerClickDispatcher : public engine::Behaviour, public engine::PointerClickHandler {
public:
    std::function<void()> onClick;

    void setListener(std::function<void()> listener);
    void onPointerClick(engine::PointerEventData& e) override;
    const char* typeName() const override { return "PointerClickDispatcher"; }
};
