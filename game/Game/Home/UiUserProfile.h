#pragma once
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

// The player's profile label: the support id.
class UiUserProfile : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textName;
    void onClickAvatar() {}
    const char* typeName() const override { return "UiUserProfile"; }

protected:
    void start() override;
};
