#pragma once
#include "engine/core/Core.h"
#include "engine/ui/EventSystem.h"

// The tree's background: a touch-down on it closes the bubble.
class TalentTdTouchZone : public engine::Behaviour, public engine::PointerDownHandler {
public:
    void onPointerDown(engine::PointerEventData&) override;
    const char* typeName() const override { return "TalentTdTouchZone"; }
};
