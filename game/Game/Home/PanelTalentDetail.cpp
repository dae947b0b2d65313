/*
 * Shows one talent with its price and sells it for diamonds in the two modes that have a diamond
 * tree. setTalent() must run first: it copies the talent, mode and pay callback that
 * onClickButtonPay() later works from. The payment repeats the ownership and balance checks
 * instead of relying on the button's state, then takes the price, marks the talent in the mode's
 * own store, and tells the host and the notification listeners.
 */
#include "Game/Home/PanelTalentDetail.h"

#include <string>

#include "Helper/TdLevelHelper.h"
#include "Helper/AnalyticHelper.h"
#include "Helper/CurrencyType.h"
#include "Helper/DamagedDataGate.h"
#include "Helper/DiamondHelper.h"
#include "Helper/StageHelper.h"
#include "Helper/TalentHelperTd.h"
#include "Helper/TalentHelperVc.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/UI/ItemSprite.h"
#include "engine/core/Resources.h"
#include "engine/render/Palette.h"

bool PanelTalentDetail::isOwnedIn(GameModeKind mode, int32_t talentId) {
    switch (mode) {
        case GameModeKind::VessimCitadel: return TalentHelperVc::isOwned(talentId);
        case GameModeKind::TowerDefense: return TalentHelperTd::isOwned(talentId);
        default: return false;
    }
}

bool PanelTalentDetail::isTierOpen(GameModeKind mode, int32_t requireReached) {
    // With 2 required and 2 reached, the citadel row is open, while the tower defence row stays
    // closed until 3 is reached.
    switch (mode) {
        case GameModeKind::VessimCitadel: return StageHelper::reachedNightIndex() >= requireReached;
        case GameModeKind::TowerDefense: return requireReached < TdLevelHelper::reached();
        default: return false;
    }
}

void PanelTalentDetail::setTalent(GameModeKind mode, const TalentSingle& talent, bool canPay, std::function<void()> onPaid) {
    talentSingle = talent;
    gameMode = mode;
    // The asset's own description is only the fallback; the two tree modes build theirs from the
    // buff.
    std::string description = talent.description;
    if (mode == GameModeKind::TowerDefense) description = TalentHelperTd::getTalentDesciption(talent.buff);
    else if (mode == GameModeKind::VessimCitadel) description = TalentHelperVc::getTalentDesciption(talent.buff);
    if (engine::Text* t = textDescription.get()) t->setText(description);
    if (engine::Text* t = textPrice.get()) t->setText(std::to_string(talent.price));
    if (engine::Button* pay = buttonPay.get()) {
        const bool owned = isOwnedIn(mode, talent.id);
        // For a mode without a store isOwnedIn() is false, so the button shows, but
        // onClickButtonPay() turns that mode away.
        pay->gameObject()->setActive(!owned);
        if (!owned) pay->setInteractable(canPay);
    }
    onPay = std::move(onPaid);
}

void PanelTalentDetail::onClickButtonPay() {
    if (refusedForDamagedData("a talent")) return;
    // Without this the else branch below would put any other mode's talent into the citadel store.
    if (gameMode != GameModeKind::VessimCitadel && gameMode != GameModeKind::TowerDefense) return;
    if (isOwnedIn(gameMode, talentSingle.id)) return;
    const int32_t price = talentSingle.price;
    // A negative price would pass the balance test and add diamonds through -price; a price of 0
    // goes through.
    if (price < 0) return;
    if (DiamondHelper::value() < price) {
        DiamondHelper::showInsufficientToast();
        return;
    }
    // The diamonds leave in memory only; marking the talent owned saves both at once.
    DiamondHelper::update(-price, false);
    int32_t reached = 0;
    if (gameMode == GameModeKind::TowerDefense) {
        TalentHelperTd::setOwnedTalent(talentSingle.id);
        reached = TdLevelHelper::reached();
    } else {
        TalentHelperVc::setOwnedTalent(talentSingle.id);
        reached = StageHelper::reachedNightIndex();
    }
    DiamondHelper::refreshUi();
    AnalyticHelper::logEventUpgradeTalent(enumName(gameMode), AnalyticHelper::buildLevelId(reached), std::to_string(talentSingle.id));
    // A host destroys the bubble in its pay action; destruction waits for the end of the frame.
    if (onPay) {
        // The copy keeps the callback alive while it runs, even if it calls setTalent() and so
        // replaces onPay.
        const auto paid = onPay;
        paid();
    }
    if (engine::Button* pay = buttonPay.get()) pay->gameObject()->setActive(false);
    AnalyticHelper::logEventResourceFlowTypeSink(enumName(CurrencyType::Diamond), price, ITEM_TYPE, std::to_string(talentSingle.id));
    // Sent last, when balance and ownership have both changed, so listeners that look again see
    // the new state.
    CheckNotificationEvent::trigger();
}

namespace {

engine::GameObject* buildBubble(engine::GameObject* parent) {
    engine::GameObject* root = UiBuild::element("PanelTalentDetail", parent, {560, 360});
    UiBuild::image(root, "Home/Talent/Bubble");
    auto* panel = root->addComponent<PanelTalentDetail>();
    UiBuild::LabelStyle body;
    body.size = 36;
    body.color = UiBuild::textColor();
    panel->textDescription = UiBuild::label("TextDescription", root, "", {500, 170}, {0, 70}, body);
    ButtonText* pay = UiBuild::textButton("ButtonPay", root, "UI/ButtonGreen", "", {320, 110}, {0, -110});
    engine::GameObject* icon = UiBuild::element("IconDiamond", pay->gameObject(), {60, 60}, {-100, 0});
    // The icon lets taps through to the pay button under it.
    ItemSprite::paint(UiBuild::image(icon, "", engine::Color::white(), false), PackageRewardType::Diamond)->setRaycastTarget(false);
    panel->textPrice = pay->uiText();
    // The price moves right to make room for the icon at -100.
    if (engine::RectTransform* rt = engine::RectTransform::cast(pay->uiText()->transform())) rt->setAnchoredPosition({30, 0});
    panel->buttonPay = pay;
    engine::Ref<PanelTalentDetail> ref(panel);
    pay->onClick().add([ref] {
        if (PanelTalentDetail* p = ref.get()) p->onClickButtonPay();
    });
    return root;
}

}  // namespace

void PanelTalentDetail::registerTemplate() {
    // Later calls return here, so a caller may ask for the registration as often as it likes.
    if (!firstCall<&PanelTalentDetail::registerTemplate>()) return;
    engine::Resources::registerTemplate(std::string(PATH_TEMPLATE), buildBubble);
}
