/*
 * Builds elements for the UI templates and reads the authored window records. element and
 * stretched create the objects; image, label, textButton and the scroll functions add components
 * and return what the caller goes on to set. applyPopupRecord gets the parsed settings from
 * popupSettings, writes flags and colour straight into the window and hands the texts back for the
 * caller to place. The parsed file and the asset root it came from are the only state kept between
 * calls.
 */
#include "Kestrum/UI/UiBuild.h"

#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "Kestrum/UI/Popup.h"
#include "Kestrum/UI/UiConstants.h"
#include "engine/render/Palette.h"

namespace UiBuild {

engine::GameObject* element(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                            engine::Vector2 pos, engine::Vector2 anchor) {
    engine::GameObject* go = engine::createUiObject(name, parent);
    auto* rt = engine::RectTransform::of(go);
    rt->setAnchors(anchor, anchor);
    // The pivot equals the anchor, so positions count from matching points: anchor {1, 1} with pos
    // {-20, -20} puts the element's top right corner 20 units inside its parent's.
    rt->setPivot(anchor);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(pos);
    return go;
}

void stretch(engine::GameObject* go, float inset) {
    auto* rt = engine::RectTransform::of(go);
    rt->setAnchors({0, 0}, {1, 1});
    rt->setPivot({0.5f, 0.5f});
    // Between stretched anchors the size delta is added to the parent's size: an inset of 10 in a
    // parent 300 wide gives 300 - 20 = 280.
    rt->setSizeDelta({-2 * inset, -2 * inset});
    rt->setAnchoredPosition({0, 0});
}

engine::GameObject* scrollColumn(const std::string& name, engine::GameObject* view, engine::Vector2 size, float spacing,
                                 engine::RectOffset padding) {
    engine::GameObject* column = element(name, view, size, {0, 0}, {0.5f, 1.f});
    auto* rect = engine::RectTransform::cast(column->transform());
    rect->setPivot({0.5f, 1.f});
    rect->setAnchoredPosition({0, 0});
    auto* group = column->addComponent<engine::VerticalLayoutGroup>();
    group->setSpacing(spacing);
    group->setPadding(padding);
    group->setChildAlignment(engine::TextAnchor::UpperCenter);
    // With control and expansion off the group only places the children, so each must have its
    // size set by whoever builds it.
    group->setChildControlWidth(false);
    group->setChildControlHeight(false);
    group->setChildForceExpandWidth(false);
    group->setChildForceExpandHeight(false);
    // Replaces the height given in `size`; the width stays. Three children 100 high with a spacing
    // of 10 and no padding make a column of 320.
    column->addComponent<engine::ContentSizeFitter>()->setVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    return column;
}

engine::ScrollRect* verticalScroll(engine::GameObject* view, engine::GameObject* column) {
    auto* scroll = view->addComponent<engine::ScrollRect>();
    scroll->setContent(engine::RectTransform::cast(column->transform()));
    // The view is its own viewport, so the column has to be a child of it, as scrollColumn makes
    // it.
    scroll->setViewport(engine::RectTransform::cast(view->transform()));
    scroll->setHorizontal(false);
    scroll->setVertical(true);
    scroll->setMovementType(engine::ScrollRect::MovementType::Clamped);
    return scroll;
}

engine::GameObject* stretched(const std::string& name, engine::GameObject* parent, float inset) {
    engine::GameObject* go = engine::createUiObject(name, parent);
    stretch(go, inset);
    return go;
}

engine::Image* image(engine::GameObject* go, std::string_view sprite, engine::Color tint, bool sliced) {
    // A second call on the same object restyles its image instead of adding another.
    auto* img = go->getOrAddComponent<engine::Image>();
    img->setSprite(sprite);
    img->setColor(tint);
    img->setType(sliced ? engine::Image::Type::Sliced : engine::Image::Type::Simple);
    return img;
}

engine::Text* label(const std::string& name, engine::GameObject* parent, const std::string& text,
                    engine::Vector2 size, engine::Vector2 pos, const LabelStyle& style) {
    engine::GameObject* go = element(name, parent, size, pos);
    auto* t = go->addComponent<engine::Text>();
    t->setText(text);
    t->setFontSize(style.size);
    t->setColor(style.color);
    t->setBold(style.bold);
    t->setAlignment(style.alignment);
    t->setRaycastTarget(false);
    return t;
}

ButtonText* textButton(const std::string& name, engine::GameObject* parent, std::string_view sprite,
                       const std::string& text, engine::Vector2 size, engine::Vector2 pos, float textSize) {
    engine::GameObject* go = element(name, parent, size, pos);
    engine::Image* back = image(go, sprite);
    auto* button = go->addComponent<ButtonText>();
    button->setTargetGraphic(back);
    LabelStyle style;
    style.size = textSize;
    style.bold = true;
    engine::Text* caption = label("Label", go, text, size, {0, 0}, style);
    // Replaces the fixed size and centred anchors that label gave the caption, so it follows the
    // button when that is resized.
    stretch(caption->gameObject());
    button->m_Text = caption;
    return button;
}

engine::Color textColor() { return engine::Palette::get("text"); }
engine::Color textDimColor() { return engine::Palette::get("textDim"); }
engine::Color titleColor() { return engine::Palette::get("selected"); }

namespace {

// A wrong title in DialogOneButton logs "window settings: DialogOneButton.title: not a text".
void report(std::string_view templateName, std::string_view field, std::string_view why) {
    engine::Log::error(std::string(UiConstants::LOG_BAD_POPUP_SETTINGS) + std::string(templateName) + "." +
                       std::string(field) + ": " + std::string(why));
}

// Writes `out` only for a real boolean. A missing key keeps the template's value silently; a wrong
// type, such as 1 or "true", keeps it too but is logged.
void readFlag(const nlohmann::json& rec, std::string_view templateName, const char* field, bool& out) {
    const auto it = rec.find(field);
    if (it == rec.end()) return;
    if (it->is_boolean()) out = it->get<bool>();
    else report(templateName, field, "not true or false");
}

void readText(const nlohmann::json& rec, std::string_view templateName, const char* field,
              std::optional<std::string>& out) {
    const auto it = rec.find(field);
    if (it == rec.end()) return;
    // A JSON null counts as present, so it is reported and not taken as missing.
    if (it->is_string()) out = it->get<std::string>();
    else report(templateName, field, "not a text");
}

// The window settings file, read once per asset root (a window is placed on every dialog show).
// A file that cannot be read or parsed is reported once, with the reason, and its windows keep
// their template defaults.
const nlohmann::json* popupSettings() {
    struct Loaded {
        std::filesystem::path root;
        std::optional<nlohmann::json> records;
    };
    static std::optional<Loaded> loaded;
    const std::filesystem::path& root = engine::Resources::assetRoot();
    // A change of asset root makes the next call read the file again.
    if (!loaded || loaded->root != root) {
        // The root is stored before the read, so a failed load counts as done: it is neither
        // retried nor logged again on each window shown.
        loaded = Loaded{root, std::nullopt};
        try {
            loaded->records = engine::Resources::loadJson(UiConstants::PATH_POPUP_SETTINGS);
            // Valid JSON that is no object, such as an array, is dropped, so callers get either a
            // table or null.
            if (loaded->records && !loaded->records->is_object()) {
                loaded->records.reset();
                engine::Log::error(std::string(UiConstants::LOG_BAD_POPUP_SETTINGS) +
                                   std::string(UiConstants::PATH_POPUP_SETTINGS) + ": not a table of window records");
            }
        } catch (const std::exception& e) {
            engine::Log::error(std::string(UiConstants::LOG_BAD_POPUP_SETTINGS) + e.what());
        }
    }
    // Points into the static cache; a later call after a change of root replaces the records, so
    // the pointer must not be kept.
    return loaded->records ? &*loaded->records : nullptr;
}

}  // namespace

PopupRecord applyPopupRecord(Popup* popup, std::string_view templateName) {
    PopupRecord texts;
    const nlohmann::json* all = popupSettings();
    if (!all) return texts;
    const auto found = all->find(std::string(templateName));
    if (found == all->end()) return texts;
    const nlohmann::json& rec = *found;
    if (!rec.is_object()) {
        report(templateName, "", "not a record");
        return texts;
    }
    // Without a window the flags and colour are skipped, but the texts are still read and
    // returned.
    if (popup) {
        readFlag(rec, templateName, "hasPrivateBackground", popup->hasPrivateBackground);
        readFlag(rec, templateName, "hideOnTouchOut", popup->hideOnTouchOut);
        readFlag(rec, templateName, "destroyOnHide", popup->destroyOnHide);
        readFlag(rec, templateName, "preventCaching", popup->preventCaching);
        if (const auto it = rec.find("backgroundColor"); it != rec.end()) {
            // A value that is no string and a string the palette cannot parse both end as nullopt,
            // so one report covers them and the window keeps its colour.
            const auto colour = it->is_string() ? engine::Palette::parse(it->get<std::string>()) : std::nullopt;
            if (colour) popup->backgroundColor = *colour;
            else report(templateName, "backgroundColor", "not a colour");
        }
    }
    // A field stays nullopt when its key is missing, which lets the caller tell an absent text
    // from an empty one.
    readText(rec, templateName, "title", texts.title);
    readText(rec, templateName, "content", texts.content);
    readText(rec, templateName, "buttonLeft", texts.buttonLeft);
    readText(rec, templateName, "buttonRight", texts.buttonRight);
    readText(rec, templateName, "text", texts.text);
    return texts;
}

}  // namespace UiBuild
