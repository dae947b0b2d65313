/*
 * Waits out the delay in a routine, then either destroys the component because a user name is
 * stored or opens the nickname window through the global canvas.
 */
#include "Meta/PickNameMeta.h"

#include "Helper/ClientUser.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/Popup.h"

void PickNameMeta::start() { startRoutine(checkName()); }

engine::Routine PickNameMeta::checkName() {
    co_await engine::seconds(DELAY);
    if (ClientUser::hasStoredUserName()) {
        engine::destroy(this);
        co_return;
    }
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (Popup* window = canvas ? canvas->showPopupNickName() : nullptr) window->setOnClosedListener([] {});
}
