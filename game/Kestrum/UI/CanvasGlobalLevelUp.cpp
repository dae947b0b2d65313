// The level-up pick of the day run and of the survivor-style run.
#include "Kestrum/UI/CanvasGlobal.h"

#include "Popup/PopupUpgradeSkill.h"

Popup* CanvasGlobal::showPopupUpgradeSkill() {
    // The survivor-style run's level-ups keep their by-name request until that mode's choices exist.
    if (!PopupUpgradeSkill::hasDayRun()) return openPopupByName("PopupUpgradeSkill");
    PopupUpgradeSkill::registerTemplate();
    return openPopup<PopupUpgradeSkill>();
}
