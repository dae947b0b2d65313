/*
 * Builds gem tiles in code and paints them from gem data. The look helpers turn grade, effect and
 * gear into sprites, colours and a short amount; the tile class uses them each time it gets data.
 * Reward and inventory tiles share one builder, and the inventory adds a selection frame and a
 * new-gem dot. Inventory tiles also share one reference to the last tapped tile, so that tapping
 * one can unlight another. Separate helpers fill grade chances and choose rune icons.
 */
#include "Game/Home/GemItems.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "Helper/GemDatabase.h"
#include "Helper/GemHelper.h"
#include "Helper/PackageRewardType.h"
#include "Helper/StageHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/TUtils.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"

// ---- look ----

namespace GemLook {

engine::Color gradeColor(GemGrade grade) {
    const int32_t g = static_cast<int32_t>(grade);
    // Grades outside the known range, including those of an empty slot, get the grey colour
    // instead of a palette name built from an unexpected value.
    if (g < GEM_GRADE_LOWEST || g > GEM_GRADE_HIGHEST) return engine::Palette::get("gemEmpty", engine::Color{0.35f, 0.37f, 0.42f, 1});
    return engine::Palette::get("gemGrade" + enumName(grade), engine::Color::white());
}

std::string effectSprite(GemEffect effect) { return "Gems/Effect/" + enumName(effect); }

const GemGradeInfo& emptyGradeInfo() {
    // A static, so the returned reference stays valid and callers may keep using it.
    static const GemGradeInfo empty{GemGrade::None, "Gems/EmptySlot", "UI/Frame", "UI/Frame", "UI/Frame", "UI/Dot", "UI/PanelLight"};
    return empty;
}

// Returns a pointer into the database's own list, or null when the type has no entry; callers must
// test it and not delete it.
const GearAsset* gearAsset(GearType type) {
    for (const GearAsset& g : GemDatabase::instance().listGear)
        if (g.type == type) return &g;
    return nullptr;
}

void buildGemIcon(engine::GameObject* parent, float side, engine::Vector2 pos, engine::Ref<engine::Image>& icon,
                  engine::Ref<engine::Image>& iconEffect) {
    engine::GameObject* iconGo = UiBuild::element("Icon", parent, {side, side}, pos);
    // A placeholder picture until data is painted. The images ignore raycasts, so a tap goes to
    // whatever lies behind them.
    icon = UiBuild::image(iconGo, "Icons/Gem/Common", engine::Color::white(), false);
    icon->setRaycastTarget(false);
    engine::GameObject* markGo = UiBuild::element("Effect", iconGo, {side * 0.5f, side * 0.5f}, {0, -side * 0.04f});
    iconEffect = UiBuild::image(markGo, "Gems/Effect/None", engine::Color::white(), false);
    iconEffect->setRaycastTarget(false);
    // The tag hangs from the mark so that whoever paints the mark finds it.
    const engine::Vector2 tagSize{side * 1.1f, side * 0.32f};
    // Found again by name in paintEffect, as is its text child, so renaming either one here would
    // leave the amount unpainted.
    engine::GameObject* tag = UiBuild::element("EffectAmount", markGo, tagSize, {0, -side * 0.44f});
    UiBuild::image(tag, "UI/PanelDark", engine::Color::white().withAlpha(0.85f))->setRaycastTarget(false);
    UiBuild::LabelStyle style;
    // Scales with the icon but never drops below 24: a side of 100 gives 27, while a side of 80
    // would give 21.6 and is raised to 24.
    style.size = std::max(24.f, side * 0.27f);
    style.bold = true;
    UiBuild::label("TextEffectAmount", tag, "", tagSize, {0, 0}, style)->setWrapping(false);
    tag->setActive(false);
}

void paintEffect(const engine::Ref<engine::Image>& iconEffect, const GemId& gem) {
    engine::Image* mark = iconEffect.get();
    if (!mark) return;
    mark->setSprite(effectSprite(gem.effect));
    mark->setColor(engine::Color::white());
    engine::Transform* tag = mark->transform()->find("EffectAmount");
    if (!tag) return;
    // An empty amount, from a gem without effect or a description without a number, hides the tag
    // instead of showing an empty plate.
    const std::string amount = gem.effect == GemEffect::None ? std::string() : effectAmount(gem);
    tag->gameObject()->setActive(!amount.empty());
    if (engine::Transform* t = tag->find("TextEffectAmount"))
        if (auto* text = t->gameObject()->getComponent<engine::Text>()) text->setText(amount);
}

std::string effectAmount(const GemId& gem) {
    // The amount is cut from the description for the selected game mode, so the same gem may show
    // another figure in another mode.
    return firstFigure(GemHelper::getGemDescription(StageHelper::selectingGameMode(), {gem}));
}

// Cuts the first number out of a sentence, with its sign and unit. "Gain +1.5% damage." gives
// "+1.5%", "Fires 5 shots" gives "5", and a text without digits gives an empty string.
std::string firstFigure(const std::string& text) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    size_t begin = 0;
    while (begin < text.size() && !digit(text[begin])) ++begin;
    if (begin == text.size()) return {};
    size_t end = begin;
    // Decimal marks belong to the figure only between digits ("1.5", not the sentence's last dot).
    while (end < text.size() && (digit(text[end]) || ((text[end] == '.' || text[end] == ',') && end + 1 < text.size() && digit(text[end + 1]))))
        ++end;
    // Done after the digits are found, so a sign counts only directly in front of the number.
    if (begin > 0 && (text[begin - 1] == '+' || text[begin - 1] == '-')) --begin;
    // Looks only at the character right after the number, so a unit set off by a space is left
    // out.
    if (end < text.size() && (text[end] == '%' || text[end] == 's' || text[end] == 'x')) {
        // A unit is one letter standing alone ("5s", not "5 shots" nor "50seconds").
        const bool alone = text[end] == '%' || end + 1 == text.size() || !std::isalpha(static_cast<unsigned char>(text[end + 1]));
        if (alone) ++end;
    }
    return text.substr(begin, end - begin);
}

void paint(const engine::Ref<engine::Image>& image, const std::string& sprite, engine::Color tint) {
    engine::Image* i = image.get();
    if (!i) return;
    // An empty name keeps the present picture; the tint is applied in either case.
    if (!sprite.empty()) i->setSprite(sprite);
    i->setColor(tint);
}

}  // namespace GemLook

// ---- gem tile ----

void ItemResourceGem::setData(const GemData& data) {
    gemData_ = data;
    // Data without grade info falls back to the empty slot's pictures, so the lines below need no
    // null test.
    const GemGradeInfo& info = data.gradeInfo ? *data.gradeInfo : GemLook::emptyGradeInfo();
    const engine::Color tint = GemLook::gradeColor(data.gemId.grade);
    GemLook::paint(icon1, info.icon, engine::Color::white());
    GemLook::paint(icon2, info.icon, engine::Color::white());
    GemLook::paintEffect(iconEffect, data.gemId);
    if (showFrame) {
        GemLook::paint(frame, info.frameInventory, tint);
        GemLook::paint(frameMini, info.frameMini, tint);
        // No gear entry means no badge: the empty sprite name changes nothing and both badge
        // objects are hidden. They are switched on again when the tile is reused for a gem that
        // has one.
        const GearAsset* gear = GemLook::gearAsset(data.gemId.gear);
        GemLook::paint(iconMini, gear ? gear->iconMini : std::string(), engine::Color::white());
        if (engine::Image* mini = iconMini.get()) mini->gameObject()->setActive(gear != nullptr);
        if (engine::Image* mini = frameMini.get()) mini->gameObject()->setActive(gear != nullptr);
    }
    // Setting data starts the count over, so addCount has to come afterwards: setData followed by
    // addCount(2) shows 3.
    count_ = 1;
    setCount(1);
    if (willShowDescription) {
        if (engine::Text* name = textName.get()) name->setText(GemHelper::buildGemName(data.gemId));
        if (engine::Text* effect = textEffect.get())
            effect->setText(GemHelper::getGemDescription(StageHelper::selectingGameMode(), {data.gemId}));
    }
}

void ItemResourceGem::addCount(int32_t amount) {
    count_ += amount;
    setCount(count_);
}

namespace {

constexpr std::array<PackageRewardType, 7> kGemRewards{
    PackageRewardType::GemCommon, PackageRewardType::GemRefined, PackageRewardType::GemRare, PackageRewardType::GemEpic,
    PackageRewardType::GemLegendary, PackageRewardType::GemNonpareil, PackageRewardType::GemMythic};

// The parts of a gem tile: frame, gem, effect mark, gear badge, count, description box.
template <class T>
T* buildTile(engine::GameObject* parent, const std::string& name, engine::Vector2 size) {
    engine::GameObject* root = UiBuild::element(name, parent, size);
    engine::Image* back = UiBuild::image(root, "Gems/TileBack");
    auto* tile = root->addComponent<T>();
    root->addComponent<engine::Button>()->setTargetGraphic(back);
    engine::GameObject* frameGo = UiBuild::stretched("Frame", root, 0);
    tile->frame = UiBuild::image(frameGo, "UI/Frame");
    tile->frame->setRaycastTarget(false);
    const float gem = size.x * 0.62f;
    GemLook::buildGemIcon(root, gem, {0, size.y * 0.1f}, tile->icon1, tile->iconEffect);
    const float badge = size.x * 0.34f;
    // Sets the badge 4 inside the upper left corner. For a 180 tile it is 61.2 wide and centred at
    // -90 + 30.6 + 4 = -55.4 across and 55.4 up.
    engine::GameObject* miniGo = UiBuild::element("FrameMini", root, {badge, badge}, {-size.x / 2 + badge / 2 + 4, size.y / 2 - badge / 2 - 4});
    tile->frameMini = UiBuild::image(miniGo, "UI/Frame");
    tile->frameMini->setRaycastTarget(false);
    engine::GameObject* gearGo = UiBuild::element("IconMini", miniGo, {badge * 0.8f, badge * 0.8f});
    tile->iconMini = UiBuild::image(gearGo, "Icons/Gear/Hood", engine::Color::white(), false);
    tile->iconMini->setRaycastTarget(false);
    UiBuild::LabelStyle amount;
    amount.size = size.x * 0.2f;
    amount.bold = true;
    amount.alignment = engine::TextAnchor::LowerRight;
    tile->textAmount = UiBuild::label("TextAmount", root, "1", {size.x - 16, size.y * 0.22f}, {0, -size.y * 0.37f}, amount);
    // The description box: hidden until the tile is tapped.
    engine::GameObject* box = UiBuild::element("GroupDescription", root, {520, 200}, {0, size.y / 2 + 120});
    UiBuild::image(box, "UI/PanelDark")->setRaycastTarget(false);
    UiBuild::LabelStyle nameStyle;
    nameStyle.size = 40;
    nameStyle.bold = true;
    tile->textName = UiBuild::label("TextName", box, "", {500, 60}, {0, 50}, nameStyle);
    UiBuild::LabelStyle effectStyle;
    effectStyle.size = 34;
    effectStyle.color = UiBuild::textDimColor();
    tile->textEffect = UiBuild::label("TextEffect", box, "", {500, 110}, {0, -30}, effectStyle);
    tile->textEffect->setWrapping(true);
    tile->groupDescription = box;
    box->setActive(false);
    return tile;
}

engine::GameObject* buildRewardTile(engine::GameObject* parent) {
    ItemResourceGem* tile = buildTile<ItemResourceGem>(parent, "ItemResourceGem", {180, 180});
    return tile->gameObject();
}

engine::GameObject* buildInventoryTile(engine::GameObject* parent) {
    constexpr engine::Vector2 size{170, 170};
    ItemGemInventory* tile = buildTile<ItemGemInventory>(parent, "ItemGemInventory", size);
    // Keeps setData from filling the name and effect texts for this kind of tile.
    tile->willShowDescription = false;
    engine::GameObject* selected = UiBuild::stretched("FrameSelected", tile->gameObject(), -6);
    UiBuild::image(selected, "Gems/FrameSelected")->setRaycastTarget(false);
    selected->setActive(false);
    tile->frameSelected = selected;
    // For the 170 tile the dot's centre is at 67 and its edge at 87, so it reaches 2 beyond the
    // corner.
    engine::GameObject* alarm = UiBuild::element("IconAlarm", tile->gameObject(), {40, 40}, {size.x / 2 - 18, size.y / 2 - 18});
    UiBuild::image(alarm, "UI/Dot", engine::Palette::get("danger"))->setRaycastTarget(false);
    alarm->setActive(false);
    tile->iconAlarm = alarm;
    return tile->gameObject();
}

}  // namespace

ItemResourceGem* ItemResourceGem::build(engine::GameObject* parent, engine::Vector2 size) {
    // Builds directly at the size asked for, without the registered templates; a null parent gives
    // null.
    if (!parent) return nullptr;
    return buildTile<ItemResourceGem>(parent, "ItemResourceGem", size);
}

void ItemResourceGem::registerTemplates() {
    // All seven gem rewards share one builder but each has its own path. Paths already taken are
    // left alone.
    for (PackageRewardType kind : kGemRewards) {
        const std::string path = ResourceLoader::pathOf(ResourceLoader::FOLDER_ITEM_RESOURCE, kind);
        if (!engine::Resources::hasTemplate(path)) engine::Resources::registerTemplate(path, buildRewardTile);
    }
}

// ---- inventory tile ----

void ItemGemInventory::registerTemplate() {
    if (!engine::Resources::hasTemplate(std::string(TEMPLATE))) engine::Resources::registerTemplate(std::string(TEMPLATE), buildInventoryTile);
}

// One reference shared by all inventory tiles. It is empty until the first tap, so readers must
// test it.
engine::Ref<ItemGemInventory>& ItemGemInventory::current() {
    static engine::Ref<ItemGemInventory> item;
    return item;
}

void ItemGemInventory::hideCurrentFrameSelected() {
    if (ItemGemInventory* item = current().get())
        if (engine::GameObject* f = item->frameSelected.get()) f->setActive(false);
}

void ItemGemInventory::setData(const GemData& data) {
    ItemResourceGem::setData(data);
    if (engine::GameObject* alarm = iconAlarm.get()) alarm->setActive(GemHelper::isNewGem(data.rawData));
}

void ItemGemInventory::onClick() {
    // Must come before current() is replaced, or the previously tapped tile would keep its frame
    // lit. Tapping the same tile again switches its frame off and straight back on.
    hideCurrentFrameSelected();
    current() = engine::Ref<ItemGemInventory>(this);
    if (engine::GameObject* f = frameSelected.get()) f->setActive(true);
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupInlayGem(gemData_, transform()->position().y);
    // Takes the gem off the new list, so a later setData does not bring the dot back; the dot on
    // this tile has to be hidden by hand.
    GemHelper::removeFromListNewGem(gemData_.rawData);
    if (engine::GameObject* alarm = iconAlarm.get()) alarm->setActive(false);
}

// ---- grade chances ----

void ItemResourceGemRainbow::fillGradeLines(const std::vector<engine::Ref<engine::Text>>& lines,
                                            const WeightedRandomizer<GemGrade>& weights) {
    for (size_t i = 0; i < lines.size(); ++i) {
        engine::Text* label = lines[i].get();
        if (!label) continue;
        const auto entry = weights.Count() > 0 ? weights.Get(static_cast<int32_t>(i)) : nullptr;
        const float weight = entry ? entry->GetWeight() : 0.f;
        label->gameObject()->setActive(weight > 0);
        // The label's present text is the format and is replaced by the result. The weight goes in
        // as it stands, not turned into a share of the total.
        label->setText(TUtils::FormatString(label->text(), weight));
    }
}

// ---- magic rune ----

void ItemResourceMagicRune::awake() {
    ItemResource::awake();
    // Set after the base awake, so these values win over whatever it sets.
    willShowDescription = true;
    alwaysAlignCenter = true;
}

// Ids start at 1 while the list starts at 0: id 3 shows listIcon[2], and id 0 shows the "none"
// icon. An id past the end of the list shows neither.
void ItemResourceMagicRune::setIcon(int32_t skillId) {
    if (engine::GameObject* none = iconMagicRuneNone.get()) none->setActive(skillId == 0);
    for (size_t i = 0; i < listIcon.size(); ++i)
        if (engine::GameObject* icon = listIcon[i].get()) icon->setActive(skillId == static_cast<int32_t>(i) + 1);
}
