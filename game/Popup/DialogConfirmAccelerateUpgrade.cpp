/*
 * Builds the dialog that offers to finish a workshop upgrade at once, and fills in its price.
 * registerTemplate hands the builder to PopupKit; the amount reads "0" until setTextAmount is
 * called on the opened dialog. Nothing here charges diamonds or touches the upgrade.
 */
#include "Popup/DialogConfirmAccelerateUpgrade.h"

#include <string>
#include <vector>

#include "Helper/DiamondHelper.h"
#include "Helper/WorkshopHelper.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/Utility/EnumNames.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/TUtils.h"
#include "Kestrum/Utility/UiHelper.h"
#include "Meta/ItemWorkshop.h"
#include "Popup/PopupKit.h"
#include "Popup/PopupWorkshop.h"
#include "Popup/RewardIcon.h"
#include "engine/render/Palette.h"

namespace {

engine::GameObject* buildAccelerate(engine::GameObject* parent) {
    constexpr engine::Vector2 panel{900, 660};
    engine::GameObject* root = nullptr;
    // Also fills root, the panel to which the parts below are attached.
    auto* dialog = PopupKit::windowRoot<DialogConfirmAccelerateUpgrade>(parent, panel, &root);
    dialog->textTitle = PopupKit::title(root, PopupKit::localizedOr("workshop_accelerate_title", "Speed up"), 238, 820);
    dialog->textContent = PopupKit::text("Content", root,
                                         PopupKit::localizedOr("workshop_accelerate_content", "Finish the upgrade now for"),
                                         {780, 120}, {0, 90}, 46);
    PopupKit::picture("IconDiamond", root, "Icons/Reward/Diamond", {90, 90}, {-80, -40});
    dialog->textAmount = PopupKit::text("TextAmount", root, "0", {200, 100}, {60, -40}, 56, UiBuild::titleColor(), true);
    // The buttons are 360 wide and sit 410 apart, which leaves a gap of 50 between them.
    ButtonText* left = PopupKit::button("ButtonLeft", root, "UI/ButtonGrey", "Cancel", {360, 130}, {-205, -225},
                                        UiConstants::ACTION_DIALOG_LEFT);
    ButtonText* right = PopupKit::button("ButtonRight", root, "UI/ButtonGreen", "Confirm", {360, 130}, {205, -225},
                                         UiConstants::ACTION_DIALOG_RIGHT);
    // Keeps the captions reachable through the dialog after the build.
    dialog->textButtonLeft = left->uiText();
    dialog->textButtonRight = right->uiText();
    return root;
}

}  // namespace

namespace {

}  // namespace

// Writes plain digits without separators, 1500 as "1500", and returns the dialog so calls can be
// chained.
DialogConfirmAccelerateUpgrade* DialogConfirmAccelerateUpgrade::setTextAmount(int32_t amount) {
    PopupKit::setText(textAmount, std::to_string(amount));
    return this;
}

void DialogConfirmAccelerateUpgrade::registerTemplate() {
    // Lets only the first call through, so openers may call this before each opening.
    if (!firstCall<&DialogConfirmAccelerateUpgrade::registerTemplate>()) return;
    PopupKit::registerWindow<DialogConfirmAccelerateUpgrade>(buildAccelerate);
}
