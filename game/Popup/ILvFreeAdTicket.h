#pragma once
#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// One row of the ticket window: a task or a pack.
class ILvFreeAdTicket : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textAmount;
    engine::Ref<engine::Text> textCondition;  // may be absent
    engine::Ref<engine::Text> textPrice;
    engine::Ref<engine::Button> button;
    const char* typeName() const override { return "ILvFreeAdTicket"; }
};
