#pragma once
// The player's support id, written once when the piece is created.
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class UiDirectorPlayerProfile : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textPlayerId;
    const char* typeName() const override { return "UiDirectorPlayerProfile"; }

protected:
    void awake() override;
};
