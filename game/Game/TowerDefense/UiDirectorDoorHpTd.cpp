/*
 * Shows the door's remaining points by polling instead of listening for damage. The room is taken
 * from the controller once at start, and a routine then calls refresh about ten times a second for
 * as long as the object lives.
 */
#include "Game/TowerDefense/UiDirectorDoorHpTd.h"

#include <algorithm>
#include <cmath>

#include "Game/TowerDefense/TdController.h"
#include "Game/TowerDefense/TdHud.h"
#include "Game/TowerDefense/TdRoom.h"
#include "Game/TowerDefense/TdRoomDoor.h"
#include "Game/TowerDefense/TdRoomItem.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Kestrum/Utility/TUtils.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"

using TdHud::controller;
using TdHud::runClock;

// Truncation keeps a damaged door below 100: 1995 of 2000 is 99.75 and shows 99. A maximum of zero
// or less gives 0 instead of a division by zero.
int32_t UiDirectorDoorHpTd::percentOf(double hp, int64_t maxHp) {
    if (maxHp <= 0) return 0;
    return static_cast<int32_t>(hp / static_cast<double>(maxHp) * 100.0);
}

void UiDirectorDoorHpTd::start() {
    if (const TdController* c = controller()) room = c->room();
    startRoutine(trackDoorHp(engine::Ref<UiDirectorDoorHpTd>(this)));
}

void UiDirectorDoorHpTd::refresh() {
    const TdRoom* r = room.get();
    const TdRoomDoor* door = r ? r->door() : nullptr;
    // With no room or door the bar and text keep their last values.
    if (!door) return;
    const double ratio = door->maxHp() > 0 ? door->hp() / static_cast<double>(door->maxHp()) : 0.0;
    if (engine::Slider* s = progressBar.get()) s->setValue(static_cast<float>(ratio));
    if (engine::Text* t = textPercent.get())
        t->setText(TUtils::FormatString(TdHudTexts::FORMAT_DOOR_PERCENT, percentOf(door->hp(), door->maxHp())));
}

engine::Routine UiDirectorDoorHpTd::trackDoorHp(engine::Ref<UiDirectorDoorHpTd> self) {
    auto period = engine::seconds(0.1f);
    while (self) {
        co_await period;
        // The object may have been destroyed during the wait, so the reference is tested again
        // before use.
        if (!self) co_return;
        self->refresh();
    }
}
