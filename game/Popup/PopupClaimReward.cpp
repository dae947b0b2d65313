/*
 * Shows one reward won in a run and completes the claim on a tap. The caller sets the type and
 * value through setData, which picks the icon and text and makes the window ready for one claim.
 * The button's action looks up the window from the tapped object and calls onClick, which closes
 * it and then acts by type. Only a turret is really handed over here, through the current run's
 * receiver; in-run gold and energy are just shown as collected, and diamonds need nothing more.
 */
#include "Popup/PopupClaimReward.h"

#include <string>

#include "Kestrum/Utility/FirstCall.h"
#include "Helper/LocalizationHelper.h"
#include "Kestrum/UI/ItemSprite.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Popup/PopupKit.h"
#include "Popup/PopupTexts.h"
#include "Popup/RunRewardReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiActions.h"

namespace {
void show(engine::GameObject* go, bool on) {
    if (go) go->setActive(on);
}
}  // namespace

namespace {

constexpr std::string_view TURRET_TEXT = "New turret!";

// The turret record's picture at a level index, of the run's own records; empty without a record.
std::string turretPreview(int32_t level) {
    // Outside a run there is no receiver and the result is empty; setData then keeps the sprite
    // that is already on the icon.
    const RunRewardReceiver* player = RunRewardReceiver::current();
    return player ? player->rewardTurretPreview(level) : std::string();
}

}  // namespace

// Clears the hand-over flag too, so a window that is given new data can be claimed again.
void PopupClaimReward::setData(ClaimRewardType reward, int32_t value) {
    rewardType = reward;
    amount = value;
    handedOver_ = false;
    // Each icon is switched by comparing with the given type, so the icon of an earlier reward
    // goes off when another comes on.
    show(iconGold.get(), reward == ClaimRewardType::IngameGold);
    show(iconEnergy.get(), reward == ClaimRewardType::IngameEnergy);
    show(iconTurret ? iconTurret->gameObject() : nullptr, reward == ClaimRewardType::Turret);
    show(iconDiamond.get(), reward == ClaimRewardType::Diamond);
    if (reward == ClaimRewardType::Turret)
        if (engine::Image* image = iconTurret.get())
            if (const std::string preview = turretPreview(value); !preview.empty()) image->setSprite(std::string_view(preview));
    engine::Text* text = textAmount.get();
    if (!text) return;
    // For a turret the value is a level index, not a quantity, so a fixed phrase is shown and the
    // number stays hidden.
    if (reward == ClaimRewardType::Turret) {
        text->setText(PopupKit::localizedOr(TERM_TURRET, TURRET_TEXT));
        return;
    }
    const std::string number = std::to_string(value);
    // Until the term is translated the program's own format shows the number.
    if (engine::Localization::tryTranslate(TERM_AMOUNT)) text->setText(LocalizationHelper::getLocalizedText(TERM_AMOUNT, {number}));
    else text->setText(std::string(PopupText::CLAIM_AMOUNT_PREFIX) + number);
}

void PopupClaimReward::onClick() {
    // One hand-over per claim: a second tap while the window closes gives nothing more.
    if (handedOver_) return;
    // The flag is set before closing and before the reward is given, so a repeated click during
    // either step finds it already set.
    handedOver_ = true;
    Close();
    switch (rewardType) {
        case ClaimRewardType::Turret:
            // Without a current run the tap only closes the window.
            if (RunRewardReceiver* player = RunRewardReceiver::current()) player->buildRewardTurret(amount);
            break;
        // Gold and energy were added by the airdrop before this window opened (the counters fly the
        // icons in); diamonds by the window's opener (the night's novice guide pays before it opens it).
        case ClaimRewardType::IngameGold:
        case ClaimRewardType::IngameEnergy:
            // The flag passed on tells gold from energy: true for gold, false for energy.
            if (RunRewardReceiver* player = RunRewardReceiver::current())
                player->showRewardCollected(rewardType == ClaimRewardType::IngameGold, amount);
            break;
        case ClaimRewardType::Diamond: break;
    }
}

// ---- Template ----

namespace {

// The icons share one size and centre, as only one is shown at a time. They do not take part in
// raycasts, so they cannot catch taps.
engine::GameObject* icon(const char* name, engine::GameObject* parent, std::string_view sprite) {
    engine::GameObject* go = UiBuild::element(name, parent, {240, 240}, {0, 60});
    UiBuild::image(go, sprite, engine::Color::white(), false)->setRaycastTarget(false);
    return go;
}

// A currency's picture comes from the item table, as every counter's does.
engine::GameObject* icon(const char* name, engine::GameObject* parent, PackageRewardType kind) {
    // The picture is created without a sprite first, because the item table paints onto an
    // existing image.
    engine::GameObject* go = icon(name, parent, "");
    ItemSprite::paint(go->getComponent<engine::Image>(), kind);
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
    // Shares the icons' centre but is 320 wide against their 240, so it reaches 40 units past them
    // on each side.
    engine::GameObject* glow = UiBuild::element("Glow", root, {320, 320}, {0, 60});
    UiBuild::image(glow, "UI/Circle", engine::Color(1.f, 0.85f, 0.4f, 0.18f), false)->setRaycastTarget(false);

    window->iconGold = icon("IconGold", root, PackageRewardType::Gold);
    window->iconEnergy = icon("IconEnergy", root, ItemSprite::ENERGY);
    // The image is kept here instead of the object, as for the other three, because setData
    // exchanges its sprite for the turret's preview.
    window->iconTurret = UiBuild::image(icon("IconTurret", root, "World/Turret"), "World/Turret", engine::Color::white(), false);
    window->iconDiamond = icon("IconDiamond", root, PackageRewardType::Diamond);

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
    if (!firstCall<&PopupClaimReward::registerTemplate>()) return;
    engine::Resources::registerTemplate(ResourceLoader::getPathPopup<PopupClaimReward>(), build);
    // The handler searches upward from the tapped button, so one registration serves any instance
    // of the window. A sender outside such a window is ignored.
    engine::UiActions::registerAction(std::string(PopupText::ACTION_CLAIM_REWARD), [](engine::GameObject* sender, const std::string&) {
        if (!sender) return;
        if (auto* window = sender->getComponentInParent<PopupClaimReward>()) window->onClick();
    });
}
