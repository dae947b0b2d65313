/*
 * Fills a survivor's line-up entry and builds the templates of both entry kinds. registerTemplates
 * hands one builder per kind to the engine's resources. Each builder calls entryRoot for the root,
 * its component and the two backgrounds, adds its own picture, and finishes with entryMarks for
 * the name and the marks. The picture and the marks start inactive, so a fresh entry shows its
 * active background and an empty name until it is filled.
 */
#include "Popup/ILvCharacterReady.h"

#include <string>

#include "Helper/PlayerNameHelper.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Popup/NightPreviewTemplates.h"
#include "engine/tween/Tween.h"

void ILvCharacterReady::setCharacter(int32_t id) {
    heroId = id;
    if (engine::Image* image = modelPreview.get()) {
        // A hero without an icon keeps the sprite already there, at first the one set by
        // buildCharacter.
        if (auto icon = ResourceLoader::getHeroIcon(id)) image->setSprite(*icon);
        image->gameObject()->setActive(true);
    }
    if (engine::Text* name = textName.get()) name->setText(PlayerNameHelper::getRandomName());
}

// Unlike setCharacter, this does not switch the picture on, so a picture that is off stays off.
void ILvCharacterReady::changeCharacter(const HeroAsset& hero) {
    heroId = hero.id;
    if (engine::Image* image = modelPreview.get())
        if (auto icon = ResourceLoader::getHeroIcon(hero.id)) image->setSprite(*icon);
}

// ---- Templates ----

namespace {

// The root and both backgrounds share this size, so swapping backgrounds does not change the
// entry's outline.
constexpr engine::Vector2 ENTRY_SIZE{230, 300};

// What both entries share: the two backgrounds, the name, the two marks.
template <class E>
E* entryRoot(engine::GameObject* parent, std::string_view name) {
    engine::GameObject* root = UiBuild::element(std::string(name), parent, ENTRY_SIZE);
    // E has to offer nodeBgActive, and the builders pass the result on to entryMarks, so in
    // practice it derives from ILvReadyEntry.
    auto* entry = root->addComponent<E>();
    engine::GameObject* bgActive = UiBuild::element("BgActive", root, ENTRY_SIZE);
    UiBuild::image(bgActive, "night-windows/EntryActive")->setRaycastTarget(false);
    engine::GameObject* bgInactive = UiBuild::element("BgInactive", root, ENTRY_SIZE);
    UiBuild::image(bgInactive, "night-windows/EntryInactive")->setRaycastTarget(false);
    bgInactive->setActive(false);
    // Pairs the backgrounds, positive for active and negative for inactive. The inactive one was
    // switched off above, so the template begins on the positive side.
    auto* node = root->addComponent<ItemNode>();
    node->itemPositive = bgActive;
    node->itemNegative = bgInactive;
    entry->nodeBgActive = node;
    return entry;
}

// Needs an entry made by entryRoot, since the marks go under its root. References to the name and
// both marks are stored in the entry for its later looks.
void entryMarks(ILvReadyEntry* entry) {
    engine::GameObject* root = entry->gameObject();
    UiBuild::LabelStyle nameStyle;
    nameStyle.size = 30;
    nameStyle.bold = true;
    nameStyle.color = UiBuild::textColor();
    entry->textName = UiBuild::label("TextName", root, "", {220, 50}, {0, -120}, nameStyle);
    engine::GameObject* hidden = UiBuild::element("IconHidden", root, {120, 120}, {0, 20});
    UiBuild::image(hidden, "night-windows/Hidden")->setRaycastTarget(false);
    UiBuild::LabelStyle markStyle;
    markStyle.size = 80;
    markStyle.bold = true;
    markStyle.color = UiBuild::textDimColor();
    // A child of the hidden mark, so it comes and goes with it.
    UiBuild::label("Mark", hidden, "?", {120, 120}, {0, 0}, markStyle);
    hidden->setActive(false);
    entry->iconHidden = hidden;
    // Sits at the same spot as the name, (0, -120), so the two would overlap if both were shown;
    // that is why the user's own entry hides its name.
    engine::GameObject* positioning = UiBuild::element("IconPositioning", root, {200, 44}, {0, -120});
    UiBuild::image(positioning, "night-windows/You")->setRaycastTarget(false);
    UiBuild::LabelStyle youStyle;
    youStyle.size = 30;
    youStyle.bold = true;
    youStyle.color = engine::Color::white();
    UiBuild::label("Text", positioning, "YOU", {200, 44}, {0, 0}, youStyle);
    positioning->setActive(false);
    entry->iconPositioning = positioning;
}

engine::GameObject* buildBoss(engine::GameObject* parent) {
    auto* entry = entryRoot<ILvBossReady>(parent, "ILvBossReady");
    engine::GameObject* container = UiBuild::element("ModelContainer", entry->gameObject(), {180, 180}, {0, 20});
    // Off until setBoss switches it on.
    container->setActive(false);
    entry->modelContainer = container->transform();
    entryMarks(entry);
    return entry->gameObject();
}

engine::GameObject* buildCharacter(engine::GameObject* parent) {
    auto* entry = entryRoot<ILvCharacterReady>(parent, "ILvCharacterReady");
    engine::GameObject* model = UiBuild::element("ModelPreview", entry->gameObject(), {170, 170}, {0, 20});
    engine::Image* image = UiBuild::image(model, "World/Survivor", engine::Color::white(), false);
    image->setRaycastTarget(false);
    model->setActive(false);
    entry->modelPreview = image;
    entryMarks(entry);
    return entry->gameObject();
}

}  // namespace

void ReadyEntries::registerTemplates() {
    // Later calls return at once, so callers may call this whenever they need the templates.
    static bool done = false;
    if (done) return;
    done = true;
    engine::Resources::registerTemplate(std::string(ILvBossReady::TEMPLATE), buildBoss);
    engine::Resources::registerTemplate(std::string(ILvCharacterReady::TEMPLATE), buildCharacter);
}
