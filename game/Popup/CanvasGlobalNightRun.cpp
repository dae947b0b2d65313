// The windows a survival night opens by itself: ready, results, claims, airdrops, the door revive.
// Each opener registers its window's template on first use.
#include "Kestrum/UI/CanvasGlobal.h"

#include "Helper/AirdropKind.h"
#include "Popup/PopupAirdrop.h"
#include "Popup/PopupClaimReward.h"
#include "Popup/PopupReviveDoor.h"
#include "Popup/PopupTryCharacter.h"

Popup* CanvasGlobal::showPopupTryCharacter() {
    PopupTryCharacter::registerTemplate();
    return openPopup<PopupTryCharacter>();
}

Popup* CanvasGlobal::showPopupAirdrop(AirdropKind reward, bool willGetFree) {
    PopupAirdrop::registerTemplate();
    auto* window = openPopup<PopupAirdrop>();
    if (window) window->setData(reward, willGetFree);
    return window;
}

Popup* CanvasGlobal::showPopupClaimReward(ClaimRewardType reward, int32_t amount) {
    PopupClaimReward::registerTemplate();
    auto* window = openPopup<PopupClaimReward>();
    if (window) window->setData(reward, amount);
    return window;
}

PopupReviveDoor* CanvasGlobal::showPopupReviveDoor() {
    PopupReviveDoor::registerTemplate();
    return openPopup<PopupReviveDoor>();
}
