/*
 * Registers the templates of the home screen's windows in one pass, by calling each window's own
 * registerTemplate.
 */
#include "Popup/MetaPopupTemplates.h"

#include "Popup/PopupAchievement.h"
#include "Popup/PopupBanners.h"
#include "Popup/PopupBuyHeart.h"
#include "Popup/PopupBuyStamina.h"
#include "Popup/PopupDailyReward.h"
#include "Popup/PopupFreeAdTicket.h"
#include "Popup/PopupFreeDiamond.h"
#include "Popup/PopupRating.h"
#include "Popup/PopupReport.h"
#include "Popup/PopupSelectLanguage.h"
#include "Popup/PopupSetting.h"
#include "Popup/PopupSurvivalPass.h"
#include "Popup/PopupWheel.h"
#include "Popup/PopupWorkshop.h"

namespace MetaPopupTemplates {

// Holds no state and has no guard of its own, so what a repeated call does is decided by each
// registerTemplate. A new window needs its header included above and a line here; without that
// line this pass leaves it unregistered.
void registerAll() {
    PopupSurvivalPass::registerTemplate();
    PopupAchievement::registerTemplate();
    PopupWorkshop::registerTemplate();
    PopupWorkshopUpgrade::registerTemplate();
    DialogConfirmAccelerateUpgrade::registerTemplate();
    PopupBuyStamina::registerTemplate();
    PopupBuyHeart::registerTemplate();
    PopupFreeAdTicket::registerTemplate();
    PopupFreeDiamond::registerTemplate();
    PopupDailyReward::registerTemplate();
    PopupWheel::registerTemplate();
    PopupSetting::registerTemplate();
    PopupSelectLanguage::registerTemplate();
    PopupRating::registerTemplate();
    PopupReport::registerTemplate();
    PopupGameOver::registerTemplate();
    PopupPuzzleTargetStatus::registerTemplate();
}

}  // namespace MetaPopupTemplates
