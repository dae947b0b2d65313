#include "Popup/PopupClaimReward.h"

#include <string>

#include "Helper/LocalizationHelper.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Popup/PopupTexts.h"
#include "engine/anim/Animator.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiActions.h"

namespace {
void show(engine::GameObject* go, bool on) {
    if (go) go->setActive(on);
}
}  // namespace

void PopupClaimReward::setData(ClaimRewardType reward, int32_t value) {
    rewardType = reward;
    amount = value;
    show(iconGold.get(), reward == ClaimRewardType::IngameGold);
    show(iconEnergy.get(), reward == ClaimRewardType::IngameEnergy);
    show(iconTurret ? iconTurret->gameObject() : nullptr, reward == ClaimRewardType::Turret);
    show(iconDiamond.get(), reward == ClaimRewardType::Diamond);
    engine::Text* text = textAmount.get();
    if (!text) return;
    const std::string number = std::to_string(value);
    // Until the term is translated the program's own format shows the number.
    if (engine::Localization::tryTranslate(TERM_AMOUNT)) text->setText(LocalizationHelper::getLocalizedText(TERM_AMOUNT, {number}));
    else text->setText(std::string(PopupText::CLAIM_AMOUNT_PREFIX) + number);
}

void PopupClaimReward::onClick() {
    // Diamonds were credited by the opener; the in-run kinds are handed over by the night mode.
    Close();
}

// ---- Template ----

namespace {

engine::GameObject* icon(const char* name, engine::GameObject* parent, std::string_view sprite) {
    engine::GameObject* go = UiBuild::element(name, parent, {240, 240}, {0, 60});
    UiBuild::image(go, sprite, engine::Color::white(), false)->setRaycastTarget(false);
    return go;
}

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = UiBuild::element(std::string(PopupClaimReward::TYPE_NAME), parent, {760, 760});
    UiBuild::image(root, "UI/Panel");
    root->addComponent<engine::CanvasGroup>();
    auto* window = root->addComponent<PopupClaimReward>();
    root->addComponent<engine::Animator>()->setController(std::string(UiConstants::PATH_ANIMATOR_POPUP));

    UiBuild::LabelStyle titleStyle;
    titleStyle.size = 64;
    titleStyle.bold = true;
    titleStyle.color = UiBuild::titleColor();
    UiBuild::label("Title", root, std::string(PopupText::CLAIM_TITLE), {680, 110}, {0, 280}, titleStyle);
    engine::GameObject* glow = UiBuild::element("Glow", root, {320, 320}, {0, 60});
    UiBuild::image(glow, "UI/Circle", engine::Color(1.f, 0.85f, 0.4f, 0.18f), false)->setRaycastTarget(false);

    window->iconGold = icon("IconGold", root, "Currency/Gold");
    window->iconEnergy = icon("IconEnergy", root, "Currency/Energy");
    window->iconTurret = UiBuild::image(icon("IconTurret", root, "World/Turret"), "World/Turret", engine::Color::white(), false);
    window->iconDiamond = icon("IconDiamond", root, "Currency/Diamond");

    UiBuild::LabelStyle amountStyle;
    amountStyle.size = 72;
    amountStyle.bold = true;
    amountStyle.color = UiBuild::textColor();
    window->textAmount = UiBuild::label("Amount", root, "", {600, 110}, {0, -130}, amountStyle);

    ButtonText* claim = UiBuild::textButton("ButtonClaim", root, "UI/ButtonGreen", std::string(PopupText::CLAIM_BUTTON),
                                            {420, 130}, {0, -275});
    engine::bindClick(claim, {std::string(PopupText::ACTION_CLAIM_REWARD), ""});
    UiBuild::applyPopupRecord(window, PopupClaimReward::TYPE_NAME);
    return root;
}

}  // namespace

void PopupClaimReward::registerTemplate() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Resources::registerTemplate(ResourceLoader::getPathPopup<PopupClaimReward>(), build);
    engine::UiActions::registerAction(std::string(PopupText::ACTION_CLAIM_REWARD), [](engine::GameObject* sender, const std::string&) {
        if (!sender) return;
        if (auto* window = sender->getComponentInParent<PopupClaimReward>()) window->onClick();
    });
}
