// The magic book windows and the citadel talent tree.
#include "Kestrum/UI/CanvasGlobal.h"

#include <utility>

#include "Records/SkillAsset/SkillEnums.h"
#include "Helper/MagicBookHelper.h"
#include "Helper/EnhancementStatDetail.h"
#include "Kestrum/UI/DialogListener.h"
#include "Popup/DialogConfirmUpgradeMagicBook.h"
#include "Popup/PopupResearchMagicBook.h"
#include "Popup/PopupSkillUpgradeSingle.h"
#include "Popup/PopupStatDetail.h"

// Null when openPopup gives no window; posY and the stat detail are then dropped.
Popup* CanvasGlobal::showPopupStatDetail(const EnhancementStatDetail& statDetail, float posY) {
    PopupStatDetail::registerTemplate();
    auto* window = openPopup<PopupStatDetail>();
    if (window) window->setData(statDetail, posY);
    return window;
}

Popup* CanvasGlobal::showPopupSkillUpgradeSingle() {
    PopupSkillUpgradeSingle::registerTemplate();
    return openPopup<PopupSkillUpgradeSingle>();
}

Popup* CanvasGlobal::showPopupResearchMagicBook() {
    PopupResearchMagicBook::registerTemplate();
    return openPopup<PopupResearchMagicBook>();
}

// The listener comes back non-null even when no dialog opens, so callers can use it without a
// check. In that case it was handed to no dialog, and this code brings no answer to it.
std::shared_ptr<DialogListener> CanvasGlobal::showDialogConfirmUpgradeMagicBook(int32_t priceGold, int32_t priceRune,
                                                                                HeroSkillId skillId) {
    auto listener = std::make_shared<DialogListener>();
    DialogConfirmUpgradeMagicBook::registerTemplate();
    if (auto* dialog = openPopup<DialogConfirmUpgradeMagicBook>()) {
        // The skill id is needed beside the prices because it selects the rune icon that setPrice
        // places.
        dialog->setPrice(priceGold, priceRune, skillId);
        // Caller and dialog get the same listener object.
        dialog->setListener(listener);
    }
    return listener;
}
