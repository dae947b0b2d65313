#include "Popup/PopupNickName.h"

#include <array>
#include <optional>
#include <utility>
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

// Decodes one code point at `i` (moving i past it); none for malformed or overlong sequences.
std::optional<char32_t> nextCodePoint(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t c = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        c = b0 & 0x07;
    } else {
        return std::nullopt;
    }
    if (i + static_cast<size_t>(extra) >= s.size()) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (b & 0x3F);
    }
    static constexpr std::array<char32_t, 4> kMinOf{0, 0x80, 0x800, 0x10000};
    if (c < kMinOf[static_cast<size_t>(extra)] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    i += static_cast<size_t>(extra) + 1;
    return c;
}

// Ranges of letters and decimal digits, by script block; gaps hold the blocks' signs and marks.
constexpr std::pair<char32_t, char32_t> kLetterOrDigit[] = {
    {U'0', U'9'},     {U'A', U'Z'},     {U'a', U'z'},     {0x00AA, 0x00AA}, {0x00B5, 0x00B5}, {0x00BA, 0x00BA},
    {0x00C0, 0x00D6}, {0x00D8, 0x00F6}, {0x00F8, 0x02C1}, {0x0370, 0x0373}, {0x0376, 0x0377}, {0x037B, 0x037D},
    {0x0386, 0x0386}, {0x0388, 0x03FF}, {0x0400, 0x0481}, {0x048A, 0x052F}, {0x0531, 0x0556}, {0x0561, 0x0587},
    {0x05D0, 0x05EA}, {0x0620, 0x064A}, {0x0660, 0x0669}, {0x0671, 0x06D3}, {0x06F0, 0x06FC}, {0x0904, 0x0939},
    {0x0966, 0x096F}, {0x0E01, 0x0E30}, {0x0E50, 0x0E59}, {0x10A0, 0x10FF}, {0x1E00, 0x1FFF}, {0x3041, 0x3096},
    {0x30A1, 0x30FA}, {0x3105, 0x312F}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xAC00, 0xD7A3}, {0xFF10, 0xFF19},
    {0xFF21, 0xFF3A}, {0xFF41, 0xFF5A}, {0x20000, 0x2A6DF},
};

}  // namespace

bool PopupNickName::isLetterOrDigit(char32_t c) {
    for (const auto& [lo, hi] : kLetterOrDigit)
        if (c >= lo && c <= hi) return true;
    return false;
}

bool PopupNickName::isInputFieldValid(std::string_view text) {
    int32_t count = 0;
    for (size_t i = 0; i < text.size();) {
        const auto c = nextCodePoint(text, i);
        if (!c || !isLetterOrDigit(*c)) return false;
        if (++count > MAX_LENGTH) return false;
    }
    return count >= MIN_LENGTH;
}

void PopupNickName::start() {
    if (engine::GameObject* notice = notiInvalid.get()) notice->setActive(false);
}

void PopupNickName::onClickButtonSave() {
    const std::string name = inputField ? inputField->text() : std::string();
    if (!isInputFieldValid(name)) {
        if (engine::GameObject* notice = notiInvalid.get()) notice->setActive(true);
        return;
    }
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
    const UiBuild::PopupRecord record = UiBuild::applyPopupRecord(window, id);

    UiBuild::LabelStyle title;
    title.size = 64;
    title.bold = true;
    title.color = UiBuild::titleColor();
    UiBuild::label("Title", root, record.title.value_or("Your name"), {820, 110}, {0, 250}, title);

    engine::GameObject* fieldGo = UiBuild::element("InputField", root, {760, 130}, {0, 60});
    UiBuild::image(fieldGo, "UI/PanelDark");
    UiBuild::LabelStyle fieldStyle;
    fieldStyle.size = 52;
    engine::Text* fieldText = UiBuild::label("Text", fieldGo, "", {720, 110}, {0, 0}, fieldStyle);
    auto* field = fieldGo->addComponent<engine::InputField>();
    field->setTextComponent(fieldText);
    field->setCharacterLimit(PopupNickName::MAX_LENGTH * 4);
    window->inputField = field;

    UiBuild::LabelStyle notice;
    notice.size = 38;
    notice.color = engine::Palette::get("danger");
    window->notiInvalid =
        UiBuild::label("NotiInvalid", root, HomeTexts::text(HomeTexts::NICKNAME_INVALID), {820, 80}, {0, -50}, notice)->gameObject();

    ButtonText* save = UiBuild::textButton("ButtonSave", root, "UI/ButtonGreen", record.buttonLeft.value_or("Save"), {420, 130},
                                           {0, -230});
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
