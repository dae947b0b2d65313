#pragma once
// The day/night tab of the play page: shows the selected mode, and a tap on the other mode's button
// selects that mode (stored) and announces it.
#include "Helper/GameMode.h"
#include "Kestrum/UI/ItemNode.h"
#include "engine/core/Core.h"

class TabDayNight : public engine::Behaviour {
public:
    engine::Ref<ItemNode> buttonDay;
    engine::Ref<ItemNode> buttonNight;

    void onClickButtonDay() { select(GameMode::Day); }
    void onClickButtonNight() { select(GameMode::Night); }
    const char* typeName() const override { return "TabDayNight"; }

protected:
    void onEnable() override;

private:
    void select(GameMode mode);
};
