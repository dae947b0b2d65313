#pragma once
// The citadel talent tree's background: a touch-down on it closes the bubble.
#include "engine/core/Core.h"
#include "engine/ui/EventSystem.h"

class TalentTreeVessim;

class TalentTreeTouchZone : public engine::Behaviour, public engine::PointerDownHandler {
public:
    engine::Ref<TalentTreeVessim> host;
    void onPointerDown(engine::PointerEventData& e) override;
    const char* typeName() const override { return "TalentTreeTouchZone"; }
};
