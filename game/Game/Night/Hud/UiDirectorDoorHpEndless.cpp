/*
 * Shows the door health of the main player's room by polling: start paints it once and launches a
 * routine that calls refresh at a fixed interval. A refresh reads player, room and door anew, so
 * no event has to announce a change.
 */
#include "Game/Night/Hud/UiDirectorDoorHpEndless.h"

#include "Game/Night/Hud/HudTexts.h"
#include "Game/Night/Player.h"
#include "Game/Night/Room.h"
#include "Game/Night/RoomDoor.h"
#include "Game/Night/VessimCitadelController.h"
#include "Kestrum/Utility/TUtils.h"

// A share of 0.999 gives 99 and 0.004 gives 0.
int32_t UiDirectorDoorHpEndless::percentOf(float hpRate) { return static_cast<int32_t>(hpRate * 100.f); }

void UiDirectorDoorHpEndless::start() {
    const VessimCitadelController* night = VessimCitadelController::instance();
    if (!night || !night->isModeEndless()) {
        engine::destroy(gameObject());
        return;
    }
    refresh();
    startRoutine(track(engine::Ref<UiDirectorDoorHpEndless>(this)));
}

void UiDirectorDoorHpEndless::refresh() {
    const Player* user = Player::main();
    room = user ? user->room : engine::Ref<Room>();
    if (content) content->setActive(room.get() != nullptr);
    if (!room) return;
    const RoomDoor* door = room->door.get();
    // A room without a door reads as 0 percent.
    const float rate = door ? door->hpRate() : 0.f;
    if (engine::Slider* bar = progressBar.get()) bar->setValue(rate);
    if (engine::Text* text = textPercent.get())
        text->setText(TUtils::FormatString(HudTexts::FORMAT_DOOR_PERCENT, percentOf(rate)));
}

engine::Routine UiDirectorDoorHpEndless::track(engine::Ref<UiDirectorDoorHpEndless> self) {
    auto step = engine::seconds(REFRESH_SECONDS);
    while (self) {
        co_await step;
        // The object may be gone after the wait, so the reference is tested again before it is
        // used.
        if (!self) co_return;
        self->refresh();
    }
}
