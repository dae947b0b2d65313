#include "Game/Home/ILvTalentSingle.h"

#include <cctype>
#include <string_view>

#include "Kestrum/UI/UiBuild.h"
#include "engine/render/Palette.h"

namespace {

// The last part of a sprite's path, a word before each capital that follows a small letter or a
// digit, so that a long name wraps over lines.
std::string nameInWords(std::string_view sprite) {
    const size_t slash = sprite.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? sprite : sprite.substr(slash + 1);
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        const auto before = i > 0 ? static_cast<unsigned char>(name[i - 1]) : 0;
        if (std::isupper(c) && (std::islower(before) || std::isdigit(before))) out += ' ';
        out += name[i];
    }
    return out;
}
}  // namespace

ILvTalentSingle* ILvTalentSingle::setIcon(const std::string& sprite, const std::string& name) {
    if (engine::Image* i = icon.get()) i->setSprite(sprite);
    if (engine::Text* t = label.get()) t->setText(name.empty() ? nameInWords(sprite) : name);
    return this;
}

void ILvTalentSingle::setOwned(bool owned) {
    owned_ = owned;
    if (ItemNode* node = nodeBgActive.get()) node->setPositive(owned);
    // Not owned: the icon in grey scale, as every locked picture of the lobby.
    if (engine::Image* i = icon.get()) i->setMaterial(owned ? nullptr : engine::UiMaterial::greyscaleMaterial());
    // Dark on the bright picture of an owned talent, light on the greyed one.
    if (engine::Text* t = label.get()) t->setColor(owned ? engine::Palette::get("textDark") : UiBuild::textColor());
}

void ILvTalentSingle::setRedNotice(bool enabled) {
    if (engine::GameObject* n = redNotice.get()) n->setActive(enabled);
}

ILvTalentSingle* ILvTalentSingle::build(const std::string& name, engine::GameObject* parent, engine::Vector2 size, engine::Vector2 pos) {
    engine::GameObject* root = UiBuild::element(name, parent, size, pos);
    auto* item = root->addComponent<ILvTalentSingle>();
    engine::GameObject* bgOn = UiBuild::stretched("BgActive", root);
    UiBuild::image(bgOn, "Home/Talent/NodeOwned", engine::Color::white(), false)->setRaycastTarget(false);
    engine::GameObject* bgOff = UiBuild::stretched("BgInactive", root);
    UiBuild::image(bgOff, "Home/Talent/NodeLocked", engine::Color::white(), false)->setRaycastTarget(false);
    auto* node = root->addComponent<ItemNode>();
    node->itemPositive = bgOn;
    node->itemNegative = bgOff;
    item->nodeBgActive = node;
    engine::GameObject* iconGo = UiBuild::element("Icon", root, {size.x * 0.7f, size.y * 0.7f});
    item->icon = UiBuild::image(iconGo, "Icons/Talent/None", engine::Color::white(), false);
    item->icon->setRaycastTarget(false);
    UiBuild::LabelStyle style;
    style.size = LABEL_SIZE;
    style.bold = true;
    item->label = UiBuild::label("Label", root, "", {size.x - 20, size.y - 50}, {0, 0}, style);
    item->label->setBestFit(true, LABEL_MIN_SIZE);
    engine::GameObject* notice = UiBuild::element("RedNotice", root, {44, 44}, {size.x / 2 - 14, size.y / 2 - 14});
    UiBuild::image(notice, "UI/Badge", engine::Color::white(), false)->setRaycastTarget(false);
    item->redNotice = notice;
    // The whole tile takes the tap.
    UiBuild::image(root, "", engine::Color(0, 0, 0, 0), false);
    item->button = root->addComponent<engine::Button>();
    item->setOwned(false);
    item->setRedNotice(false);
    return item;
}
