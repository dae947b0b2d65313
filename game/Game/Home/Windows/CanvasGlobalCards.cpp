// Hero and monster cards.
#include "Kestrum/UI/CanvasGlobal.h"

#include "Game/Home/Windows/PopupBossInfo.h"
#include "Game/Home/Windows/PopupBossPieceDetailed.h"
#include "Game/Home/Windows/PopupCharacterInfoVc.h"
#include "Game/Home/Windows/PopupPowerPoint.h"

// Registers the template before opening, then fills the window with the id. If openPopup gives
// null, the filling is skipped and the null is passed on, so callers must check the result.
Popup* CanvasGlobal::showPopupBossInfo(int32_t id) {
    PopupBossInfo::registerTemplate();
    auto* window = openPopup<PopupBossInfo>();
    if (window) window->setData(id);
    return window;
}

Popup* CanvasGlobal::showPopupCharacterInfo(int32_t index) {
    PopupCharacterInfoVc::registerTemplate();
    auto* window = openPopup<PopupCharacterInfoVc>();
    if (window) window->setData(index);
    return window;
}

Popup* CanvasGlobal::showPopupBossPieceDetailed() {
    PopupBossPieceDetailed::registerTemplate();
    return openPopup<PopupBossPieceDetailed>();
}

// There is no setData step here: the caller passes nothing, and the window has to find its own
// figures.
Popup* CanvasGlobal::showPopupPowerPoint() {
    PopupPowerPoint::registerTemplate();
    return openPopup<PopupPowerPoint>();
}
