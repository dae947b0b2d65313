#include "Meta/PickNameMeta.h"

#include "Helper/ClientUser.h"
#include "Kestrum/UI/Popup.h"
#include "Meta/MetaServices.h"

void PickNameMeta::start() { startRoutine(checkName()); }

engine::Routine PickNameMeta::checkName() {
    co_await engine::seconds(DELAY);
    if (ClientUser::hasStoredUserName()) {
        engine::destroy(this);
        co_return;
    }
    if (Popup* window = MetaServices::showPopup(MetaWindow::NickName)) window->setOnClosedListener([] {});
}
