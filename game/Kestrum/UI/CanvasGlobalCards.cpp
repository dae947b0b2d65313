// Hero and monster cards.
#include "Kestrum/UI/CanvasGlobal.h"

#include <tuple>

Popup* CanvasGlobal::showPopupBossInfo(int32_t id) { return openPopupByName("PopupBossInfo", std::tuple{id}); }

Popup* CanvasGlobal::showPopupCharacterInfo(int32_t index) {
    // The window name differs from the method's: it ends in Vc, so a search for the method's name
    // alone misses it. The index is passed on unchecked.
    return openPopupByName("PopupCharacterInfoVc", std::tuple{index});
}

Popup* CanvasGlobal::showPopupBossPieceDetailed() { return openPopupByName("PopupBossPieceDetailed"); }
Popup* CanvasGlobal::showPopupPowerPoint() { return openPopupByName("PopupPowerPoint"); }
