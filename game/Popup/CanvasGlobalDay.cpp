// The day run's windows and previews.
#include "Kestrum/UI/CanvasGlobal.h"

#include "Popup/PopupMonsterInfo.h"

// The list and the index reach the window together and unchanged; with no window, null is
// returned.
Popup* CanvasGlobal::showPopupMonsterInfo(const std::vector<int32_t>& listMonsterId, int32_t index) {
    PopupMonsterInfo::registerTemplate();
    auto* window = openPopup<PopupMonsterInfo>();
    if (window) window->setData(listMonsterId, index);
    return window;
}
