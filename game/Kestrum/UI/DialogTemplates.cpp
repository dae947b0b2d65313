// The dialog templates: a rounded panel with a gold title over a thin rule, the content text and
// one or two buttons (a blue one alone; grey to decline on the left, green to accept on the right).
#include <string>

#include "Kestrum/UI/Dialog.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/UI/UiTemplates.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "engine/anim/Animator.h"
#include "engine/render/Palette.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiActions.h"

namespace {

// Builds dialogs from code and registers one builder per dialog id. A single builder serves both
// layouts, with the button count chosen at registration. It creates the labels empty, wires them
// and the buttons to the Dialog component, and last applies the texts recorded for that id. Texts
// given later through Dialog::setText replace those.
constexpr engine::Vector2 kPanelSize{900, 660};
constexpr engine::Vector2 kButtonSize{360, 130};
constexpr engine::Vector2 kSingleButtonSize{440, 130};
constexpr float kButtonY = -225;

enum class Buttons { One, Two };

// Builds one dialog under the parent and returns its root. The Dialog fields must be set before
// the recorded texts are applied, since the texts are written through those fields.
engine::GameObject* buildDialog(engine::GameObject* parent, std::string_view id, Buttons buttons) {
    engine::GameObject* root = UiBuild::element(std::string(id), parent, kPanelSize);
    UiBuild::image(root, "UI/Panel");
    root->addComponent<engine::CanvasGroup>();
    auto* dialog = root->addComponent<Dialog>();
    root->addComponent<engine::Animator>()->setController(std::string(UiConstants::PATH_ANIMATOR_POPUP));

    UiBuild::LabelStyle titleStyle;
    titleStyle.size = 64;
    titleStyle.bold = true;
    titleStyle.color = UiBuild::titleColor();
    engine::Text* title = UiBuild::label("Title", root, "", {820, 110}, {0, 238}, titleStyle);
    // The rule belongs to the title row: it goes with the title.
    engine::GameObject* rule = UiBuild::element("Rule", title->gameObject(), {620, 6}, {0, -64});
    // The rule is decoration only, so it is kept from catching touches.
    UiBuild::image(rule, "UI/White", engine::Palette::get("frame"), false)->setRaycastTarget(false);

    UiBuild::LabelStyle contentStyle;
    contentStyle.size = 46;
    contentStyle.color = UiBuild::textColor();
    engine::Text* content = UiBuild::label("Content", root, "", {780, 270}, {0, 15}, contentStyle);

    dialog->textTitle = title;
    dialog->textContent = content;
    // With one button, textButtonRight stays unset. Both the text step below and Dialog's own
    // label setter skip a null label, so neither needs to know the layout.
    if (buttons == Buttons::One) {
        ButtonText* only = UiBuild::textButton("Button", root, "UI/Button", "", kSingleButtonSize, {0, kButtonY});
        // The lone button is bound to the left action, which is the slot that
        // setActionOnButtonClick fills.
        engine::bindClick(only, {std::string(UiConstants::ACTION_DIALOG_LEFT), ""});
        dialog->textButtonLeft = only->uiText();
    } else {
        // The centres are 410 apart and each button is 360 wide, which leaves a gap of 50; the
        // pair spans 770 of the panel's 900.
        ButtonText* left = UiBuild::textButton("ButtonLeft", root, "UI/ButtonGrey", "", kButtonSize, {-205, kButtonY});
        ButtonText* right = UiBuild::textButton("ButtonRight", root, "UI/ButtonGreen", "", kButtonSize, {205, kButtonY});
        engine::bindClick(left, {std::string(UiConstants::ACTION_DIALOG_LEFT), ""});
        engine::bindClick(right, {std::string(UiConstants::ACTION_DIALOG_RIGHT), ""});
        dialog->textButtonLeft = left->uiText();
        dialog->textButtonRight = right->uiText();
    }

    // Texts that the template itself carries (the offers whose show operations pass none).
    const UiBuild::PopupRecord record = UiBuild::applyPopupRecord(dialog, id);
    // An absent text leaves the label as built, while a present but empty one is still written.
    // The label is checked too, because a layout may lack it.
    auto put = [](engine::Text* label, const std::optional<std::string>& text) {
        if (label && text) label->setText(*text);
    };
    put(dialog->textTitle.get(), record.title);
    put(dialog->textContent.get(), record.content);
    put(dialog->textButtonLeft.get(), record.buttonLeft);
    put(dialog->textButtonRight.get(), record.buttonRight);
    return root;
}

// Registers the builder under the popup folder path joined with the id. The id is copied into a
// string that the lambda captures, because the builder can run long after this call and must not
// depend on the storage behind the view.
void registerDialog(std::string_view id, Buttons buttons) {
    const std::string name(id);
    engine::Resources::registerTemplate(
        ResourceLoader::join(ResourceLoader::FOLDER_POPUP, name),
        [name, buttons](engine::GameObject* parent) { return buildDialog(parent, name, buttons); });
}

}  // namespace

// Each id needs the button count that its callers expect: the two-button setText on a one-button
// dialog would silently lose the right label, and that dialog has no button to run the right
// action.
void UiTemplates::registerDialogTemplates() {
    registerDialog(UiConstants::ID_DIALOG_ONE_BUTTON, Buttons::One);
    registerDialog(UiConstants::ID_DIALOG_TWO_BUTTON, Buttons::Two);
    registerDialog(UiConstants::ID_DIALOG_CONFIRM_AD_BOOSTER, Buttons::Two);
    registerDialog(UiConstants::ID_DIALOG_BUY_PRIVILEGE_MONTHLY_PASS, Buttons::Two);
    registerDialog(UiConstants::ID_DIALOG_BUY_VALUE_MONTHLY_PASS, Buttons::Two);
}
