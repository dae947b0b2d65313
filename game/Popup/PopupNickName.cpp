/*
 * Checks a typed player name by Unicode category and grapheme cluster, saves it through ClientUser
 * when it passes, and builds the window's template. The text goes from the input field through
 * onClickButtonSave to isInputFieldValid; a refusal shows the notice and keeps the window open,
 * and the next edit hides the notice again. buildWindow sets the field and notice references that
 * those handlers use.
 */
#include "Popup/PopupNickName.h"

#include <utf8proc.h>

#include <vector>

#include "Game/Home/HomeTexts.h"
#include "Helper/ClientUser.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "engine/anim/Animator.h"
#include "engine/render/Palette.h"
#include "engine/ui/CanvasGroup.h"

namespace {

// The three Unicode mark categories: non-spacing (Mn), spacing (Mc) and enclosing (Me).
bool isMark(utf8proc_category_t category) {
    return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_MC || category == UTF8PROC_CATEGORY_ME;
}

}  // namespace

// Decides by Unicode general category, so letters of any script pass. Of the numbers only decimal
// digits (Nd) do: "7" passes, while "²" (category No) and "Ⅳ" (Nl) fail.
bool PopupNickName::isLetterOrDigit(char32_t c) {
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(c))) {
        case UTF8PROC_CATEGORY_LU:
        case UTF8PROC_CATEGORY_LL:
        case UTF8PROC_CATEGORY_LT:
        case UTF8PROC_CATEGORY_LM:
        case UTF8PROC_CATEGORY_LO:
        case UTF8PROC_CATEGORY_ND: return true;
        default: return false;
    }
}

// Characters are counted as a reader sees them, the way legacy grapheme clusters do: a letter with
// the non-spacing marks written on it is one (an accent, a virama), a spacing vowel sign that
// stands beside its letter is one more (so "राम" has three, "தமிழ்" four), and the parts of one
// conjoined syllable (Hangul jamo) are one.
bool PopupNickName::isInputFieldValid(std::string_view text) {
    // utf8proc reads unsigned bytes, and a string_view need not end in a zero, so the loop is
    // bounded by the bytes left.
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    auto left = static_cast<utf8proc_ssize_t>(text.size());
    int32_t characters = 0;
    // -1 stands for "nothing read yet", which makes the first code point start a character.
    utf8proc_int32_t previous = -1;
    // Kept outside the loop because some cluster rules look back further than one code point;
    // utf8proc carries that history here from call to call.
    utf8proc_int32_t breakState = 0;
    while (left > 0) {
        utf8proc_int32_t c = 0;
        // The result is the number of bytes read, or a negative error code, so it must be checked
        // before the pointer and the remaining length move by it.
        const utf8proc_ssize_t used = utf8proc_iterate(bytes, left, &c);
        if (used <= 0 || c < 0) return false;  // not UTF-8
        bytes += used;
        left -= used;
        const utf8proc_category_t category = utf8proc_category(c);
        const bool clusterStart = previous < 0 || utf8proc_grapheme_break_stateful(previous, c, &breakState);
        previous = c;
        if (clusterStart) {
            // A character begins with a letter or a digit: never a space, a sign or a lone mark.
            if (!isLetterOrDigit(static_cast<char32_t>(c))) return false;
        } else if (!isLetterOrDigit(static_cast<char32_t>(c)) && !isMark(category)) {
            return false;  // joined on, but neither a letter nor a mark (a joiner, part of an emoji)
        }
        // A new cluster counts one, and so does a spacing mark joined to it. In "தமிழ்" the three
        // letters start clusters, the vowel sign is Mc and adds the fourth, and the final virama
        // is Mn and adds nothing. An "e" followed by a combining accent stays at one.
        if (clusterStart || category == UTF8PROC_CATEGORY_MC) {
            if (++characters > MAX_LENGTH) return false;
        }
    }
    // Empty text skips the loop and arrives here with zero characters, so the minimum length alone
    // decides it.
    return characters >= MIN_LENGTH;
}

// The template builds the notice visible; it has to stay hidden until a save is refused.
void PopupNickName::start() {
    if (engine::GameObject* notice = notiInvalid.get()) notice->setActive(false);
}

// A missing input field is treated as an empty name and goes through the same check.
void PopupNickName::onClickButtonSave() {
    const std::string name = inputField ? inputField->text() : std::string();
    if (!isInputFieldValid(name)) {
        if (engine::GameObject* notice = notiInvalid.get()) notice->setActive(true);
        return;
    }
    // Reached only with a name that passed the check; the window closes after the name is handed
    // over.
    ClientUser::saveUsername(name);
    Close();
}

void PopupNickName::onInputValueChanged() {
    if (engine::GameObject* notice = notiInvalid.get()) notice->setActive(false);
}

// ---- template ------------------------------------------------------------------------------------

namespace {

engine::GameObject* buildWindow(engine::GameObject* parent) {
    const std::string id(PopupNickName::TYPE_NAME);
    engine::GameObject* root = UiBuild::element(id, parent, {900, 700});
    UiBuild::image(root, "UI/Panel");
    root->addComponent<engine::CanvasGroup>();
    auto* window = root->addComponent<PopupNickName>();
    root->addComponent<engine::Animator>()->setController(std::string(UiConstants::PATH_ANIMATOR_POPUP));
    // The record may carry its own title and button label; the English texts below are used where
    // it has none.
    const UiBuild::PopupRecord record = UiBuild::applyPopupRecord(window, id);

    UiBuild::LabelStyle title;
    title.size = 64;
    title.bold = true;
    title.color = UiBuild::titleColor();
    UiBuild::label("Title", root, record.title.value_or("Your name"), {820, 110}, {0, 250}, title);

    UiBuild::LabelStyle rule;
    rule.size = 36;
    rule.color = UiBuild::textDimColor();
    UiBuild::label("Rule", root, HomeTexts::text(HomeTexts::NICKNAME_RULE), {820, 56}, {0, 158}, rule);

    engine::GameObject* fieldGo = UiBuild::element("InputField", root, {760, 130}, {0, 60});
    UiBuild::image(fieldGo, "UI/PanelDark");
    UiBuild::LabelStyle fieldStyle;
    fieldStyle.size = 52;
    engine::Text* fieldText = UiBuild::label("Text", fieldGo, "", {720, 110}, {0, 0}, fieldStyle);
    auto* field = fieldGo->addComponent<engine::InputField>();
    field->setTextComponent(fieldText);
    UiBuild::LabelStyle hintStyle = fieldStyle;
    hintStyle.color = UiBuild::textDimColor();
    field->setPlaceholder(UiBuild::label("Placeholder", fieldGo, HomeTexts::text(HomeTexts::NICKNAME_HINT), {720, 110}, {0, 0}, hintStyle));
    // Wider than the length rule on purpose: one counted character may be a letter plus several
    // marks. MAX_LENGTH itself is enforced by isInputFieldValid on save.
    field->setCharacterLimit(PopupNickName::MAX_LENGTH * 4);
    window->inputField = field;

    UiBuild::LabelStyle notice;
    notice.size = 38;
    notice.color = engine::Palette::get("danger");
    window->notiInvalid =
        UiBuild::label("NotiInvalid", root, HomeTexts::text(HomeTexts::NICKNAME_INVALID), {820, 80}, {0, -50}, notice)->gameObject();

    ButtonText* save = UiBuild::textButton("ButtonSave", root, "UI/ButtonGreen", record.buttonLeft.value_or("Save"), {420, 130},
                                           {0, -230});
    // The handlers hold a reference they can test, not a bare pointer, so an event that arrives
    // after the window is gone does nothing.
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
