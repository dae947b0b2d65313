/*
 * Takes a nickname from an input field, checks it and stores it through ClientUser. The check runs
 * only on Save: a name that fails shows the notice and leaves the window open, a name that passes
 * is saved before the window closes. The builder creates the field, the notice and the button and
 * connects their events to the window, whose handlers switch the notice on and off.
 */
#include "Game/Home/Windows/PopupNickName.h"

#include <vector>

#include "Popup/PopupKit.h"
#include "Helper/ClientUser.h"
#include "Helper/NicknameRule.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "engine/anim/Animator.h"
#include "engine/render/Palette.h"
#include "engine/ui/CanvasGroup.h"

bool PopupNickName::isInputFieldValid(std::string_view text) { return NicknameRule::isValid(text); }

void PopupNickName::start() {
    // The template builds the notice as an active object, so it has to be hidden before the first
    // attempt to save.
    if (engine::GameObject* notice = notiInvalid.get()) notice->setActive(false);
}

void PopupNickName::onClickButtonSave() {
    // A missing input field counts as an empty name and goes through the same check as typed text.
    const std::string name = inputField ? inputField->text() : std::string();
    if (!isInputFieldValid(name)) {
        if (engine::GameObject* notice = notiInvalid.get()) notice->setActive(true);
        return;
    }
    ClientUser::saveUsername(name);
    Close();
}

void PopupNickName::onInputValueChanged() {
    // Any edit hides the notice, whether or not the new text is valid; the next Save decides that.
    if (engine::GameObject* notice = notiInvalid.get()) notice->setActive(false);
}

// ---- template ------------------------------------------------------------------------------------

namespace {

engine::GameObject* buildWindow(engine::GameObject* parent) {
    // The type name serves three times: as the name of the root object, as the key of its popup
    // record and, in registerTemplate, as the last part of the template path.
    const std::string id(PopupNickName::TYPE_NAME);
    engine::GameObject* root = UiBuild::element(id, parent, {900, 700});
    UiBuild::image(root, "UI/Panel");
    root->addComponent<engine::CanvasGroup>();
    auto* window = root->addComponent<PopupNickName>();
    root->addComponent<engine::Animator>()->setController(std::string(UiConstants::PATH_ANIMATOR_POPUP));
    const UiBuild::PopupRecord record = UiBuild::applyPopupRecord(window, id);

    UiBuild::LabelStyle title;
    title.size = 64;
    title.bold = true;
    title.color = UiBuild::titleColor();
    // The title and the Save label come from the popup record when it has them; the English words
    // are the fallback.
    UiBuild::label("Title", root, record.title.value_or("Your name"), {820, 110}, {0, 250}, title);

    UiBuild::LabelStyle rule;
    rule.size = 36;
    rule.color = UiBuild::textDimColor();
    UiBuild::label("Rule", root, PopupKit::termText(PopupText::NICKNAME_RULE), {820, 56}, {0, 158}, rule);

    engine::GameObject* fieldGo = UiBuild::element("InputField", root, {760, 130}, {0, 60});
    UiBuild::image(fieldGo, "UI/PanelDark");
    UiBuild::LabelStyle fieldStyle;
    fieldStyle.size = 52;
    engine::Text* fieldText = UiBuild::label("Text", fieldGo, "", {720, 110}, {0, 0}, fieldStyle);
    auto* field = fieldGo->addComponent<engine::InputField>();
    field->setTextComponent(fieldText);
    UiBuild::LabelStyle hintStyle = fieldStyle;
    hintStyle.color = UiBuild::textDimColor();
    field->setPlaceholder(UiBuild::label("Placeholder", fieldGo, PopupKit::termText(PopupText::NICKNAME_HINT), {720, 110}, {0, 0}, hintStyle));
    // Only a wide bound on typing, not the name rule: with a maximum of 20 it allows 80, since one
    // visible character can consist of a letter and several marks. The real length is checked on
    // Save.
    field->setCharacterLimit(PopupNickName::MAX_LENGTH * 4);
    window->inputField = field;

    UiBuild::LabelStyle notice;
    notice.size = 38;
    notice.color = engine::Palette::get("danger");
    window->notiInvalid =
        UiBuild::label("NotiInvalid", root, PopupKit::termText(PopupText::NICKNAME_INVALID), {820, 80}, {0, -50}, notice)->gameObject();

    ButtonText* save = UiBuild::textButton("ButtonSave", root, "UI/ButtonGreen", record.buttonLeft.value_or("Save"), {420, 130},
                                           {0, -230});
    // The listeners hold a reference and test it, so an event that arrives after the window is
    // destroyed does nothing.
    engine::Ref<PopupNickName> self(window);
    save->onClick().add([self] {
        if (self) self->onClickButtonSave();
    });
    field->onValueChanged().add([self](const std::string&) {
        if (self) self->onInputValueChanged();
    });
    return root;
}

}  // namespace

void PopupNickName::registerTemplate() {
    engine::Resources::registerTemplate(ResourceLoader::join(ResourceLoader::FOLDER_POPUP, TYPE_NAME), buildWindow);
}
