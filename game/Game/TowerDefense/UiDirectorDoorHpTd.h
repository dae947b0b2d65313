#pragma once
// The door's bar of a tower-defence run: its share of points left, as a bar and a percent.
#include <cstdint>
#include "engine/core/Core.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class TdRoom;

class UiDirectorDoorHpTd : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> progressBar;
    engine::Ref<engine::Text> textPercent;
    engine::Ref<TdRoom> room;

    // The percent shown for a door at hp of maxHp (truncated).
    static int32_t percentOf(double hp, int64_t maxHp);
    void refresh();
    const char* typeName() const override { return "UiDirectorDoorHpTd"; }

protected:
    void start() override;

private:
    static engine::Routine trackDoorHp(engine::Ref<UiDirectorDoorHpTd> self);
};
