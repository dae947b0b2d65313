// The magic book windows and the citadel talent tree.
#include "Kestrum/UI/CanvasGlobal.h"

#include <tuple>
#include <utility>

#include "Game/SkillAsset/SkillEnums.h"
#include "Helper/MagicBookHelper.h"
#include "Kestrum/UI/DialogListener.h"

Popup* CanvasGlobal::showPopupMagicBook(std::shared_ptr<const SkillAsset> skillAsset) {
    // The tuple carries the window's data; moving the pointer in passes on this call's share of
    // the asset without touching the reference count.
    return openPopupByName("PopupMagicBook", std::tuple{std::move(skillAsset)});
}

Popup* CanvasGlobal::showPopupStatDetail(const EnhancementStatDetail& statDetail, float posY) {
    // The tuple holds its own copy of statDetail, so it does not depend on the caller's object
    // staying alive.
    return openPopupByName("PopupStatDetail", std::tuple{statDetail, posY});
}

Popup* CanvasGlobal::showPopupSkillUpgradeSingle() { return openPopupByName("PopupSkillUpgradeSingle"); }
Popup* CanvasGlobal::showPopupResearchMagicBook() { return openPopupByName("PopupResearchMagicBook"); }

Popup* CanvasGlobal::showPopupUpgradedMagicBook(std::shared_ptr<const SkillAsset> skillAsset) {
    return openPopupByName("PopupUpgradedMagicBook", std::tuple{std::move(skillAsset)});
}

std::shared_ptr<DialogListener> CanvasGlobal::showDialogConfirmUpgradeMagicBook(int32_t priceGold, int32_t priceRune,
                                                                                HeroSkillId skillId) {
    auto listener = std::make_shared<DialogListener>();
    // The tuple gets a second share of the listener that is returned, so both sides refer to one
    // object. The opening's result is not checked: the caller gets a usable listener even if no
    // dialog appears.
    openPopupByName("DialogConfirmUpgradeMagicBook", std::tuple{priceGold, priceRune, skillId, listener});
    return listener;
}

Popup* CanvasGlobal::showPopupTalentVessim() { return openPopupByName("PopupTalentVessim"); }
