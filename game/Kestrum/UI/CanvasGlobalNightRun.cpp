// The windows a survival night opens by itself: ready, results, claims, airdrops, the door revive.
#include "Kestrum/UI/CanvasGlobal.h"

#include <tuple>

#include "Game/WinningReason.h"
#include "Helper/AirdropKind.h"
#include "Popup/PopupAirdrop.h"
#include "Popup/PopupClaimReward.h"
#include "Popup/PopupReviveDoor.h"

// Opens the night's windows in two ways. Most are requested by name, with a tuple carrying the
// argument if there is one. The airdrop, claim and door revive popups are opened by type, and the
// first two then get their data through setData, which is skipped when no window came back.
Popup* CanvasGlobal::showPopupReady() { return openPopupByName("PopupReady"); }
Popup* CanvasGlobal::showPopupPlayerWin(WinningReason winningReason) {
    return openPopupByName("PopupPlayerWin", std::tuple{winningReason});
}
Popup* CanvasGlobal::showPopupPlayerLose() { return openPopupByName("PopupPlayerLose"); }
Popup* CanvasGlobal::showPopupReaperWin() { return openPopupByName("PopupReaperWin"); }
Popup* CanvasGlobal::showPopupReaperLose() { return openPopupByName("PopupReaperLose"); }
Popup* CanvasGlobal::showPopupAirdrop(AirdropKind reward, bool willGetFree) {
    auto* window = openPopup<PopupAirdrop>();
    if (window) window->setData(reward, willGetFree);
    return window;
}
Popup* CanvasGlobal::showPopupClaimReward(ClaimRewardType reward, int32_t amount) {
    auto* window = openPopup<PopupClaimReward>();
    if (window) window->setData(reward, amount);
    return window;
}
// Returns the concrete type, unlike the other openers here, so a caller can reach the popup's own
// members without a cast.
PopupReviveDoor* CanvasGlobal::showPopupReviveDoor() { return openPopup<PopupReviveDoor>(); }
Popup* CanvasGlobal::showPopupTryCharacter() { return openPopupByName("PopupTryCharacter"); }
