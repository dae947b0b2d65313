#pragma once
// The door health of the user's room in an endless night: a bar and a whole percentage, refreshed
// every 0.1 s. The survivor gets its room only when it lies down, so the room is read again on
// every refresh and the bar shows nothing until there is one. Other nights remove it at start.
#include <cstdint>

#include "engine/core/Core.h"
#include "engine/core/Routine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class Room;

class UiDirectorDoorHpEndless : public engine::Behaviour {
public:
    static constexpr float REFRESH_SECONDS = 0.1f;

    engine::Ref<engine::Slider> progressBar;
    engine::Ref<engine::Text> textPercent;
    // Shown while the user has a room.
    engine::Ref<engine::GameObject> content;
    engine::Ref<Room> room;

    // The whole percent of a health share (cut toward zero).
    static int32_t percentOf(float hpRate);
    void refresh();
    const char* typeName() const override { return "UiDirectorDoorHpEndless"; }

protected:
    void start() override;

private:
    static engine::Routine track(engine::Ref<UiDirectorDoorHpEndless> self);
};
