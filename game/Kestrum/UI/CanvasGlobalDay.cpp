// The day run's windows and previews.
#include "Kestrum/UI/CanvasGlobal.h"

#include <tuple>

#include "Popup/PopupResult.h"

// Requests most of these windows by name, while the result window is opened by type after its
// template is registered.
Popup* CanvasGlobal::showPopupBossWheel() { return openPopupByName("PopupBossWheel"); }
Popup* CanvasGlobal::showPopupResult() {
    PopupResult::registerTemplate();
    return openPopup<PopupResult>();
}
Popup* CanvasGlobal::showPopupSpellPreview() { return openPopupByName("PopupSpellPreview"); }

Popup* CanvasGlobal::showPopupMonsterInfo(const std::vector<int32_t>& listMonsterId, int32_t index) {
    // The tuple holds values, so the popup's argument carries its own copy of the id list.
    return openPopupByName("PopupMonsterInfo", std::tuple{listMonsterId, index});
}
