/*
 * Builds a gem slot and paints it as filled or empty. setData stores the gem and redraws the slot
 * from it, and a rawData of 0 decides both the empty look and that taps are ignored. A tap on a
 * filled slot hands the slot itself to the windows that exist.
 */
#include "Game/Home/Windows/ItemGemInlaid.h"

#include "Popup/GemItems.h"
#include "Helper/GemHelper.h"
#include "Helper/StageHelper.h"
#include "Kestrum/UI/UiBuild.h"
#include "Popup/PopupKit.h"
#include "Game/Home/Windows/PopupGearInfo.h"
#include "Game/Home/Windows/PopupInlayGem.h"
#include "engine/ui/Button.h"

namespace {
// The game-wide text colours of a filled and of an empty slot.
constexpr engine::Color kFilledText{210.f / 255.f, 210.f / 255.f, 210.f / 255.f, 1};
constexpr engine::Color kEmptyText{120.f / 255.f, 120.f / 255.f, 120.f / 255.f, 1};
}  // namespace

void ItemGemInlaid::setData(const GemData& gem) {
    gemData_ = gem;
    engine::Text* text = textEffect.get();
    if (gem.rawData != 0) {
        // A filled gem may still come without grade info; the empty grade's info then stands in,
        // so the reference is bound either way.
        const GemGradeInfo& info = gem.gradeInfo ? *gem.gradeInfo : GemLook::emptyGradeInfo();
        GemLook::paint(icon, info.icon, engine::Color::white());
        GemLook::paintEffect(iconEffect, gem.gemId);
        // The grade colour is drawn at 55% opacity here, while the empty frame below takes its
        // colour unchanged.
        GemLook::paint(frame, info.frameInfo, GemLook::gradeColor(gem.gemId.grade).withAlpha(0.55f));
        if (text) {
            text->setText(GemHelper::getGemDescription(StageHelper::selectingGameMode(), {gem.gemId}));
            text->setColor(kFilledText);
        }
        // Needed when a slot that was empty is filled again, since the other branch switches the
        // icon's object off.
        if (engine::Image* i = icon.get()) i->gameObject()->setActive(true);
    } else {
        GemLook::paint(frame, GemLook::emptyGradeInfo().frameInfo, GemLook::gradeColor(GemGrade::None));
        if (text) {
            text->setText(PopupKit::localizedOr("no_gem_inlaid", "No gem inlaid"));
            text->setColor(kEmptyText);
        }
        if (engine::Image* i = icon.get()) i->gameObject()->setActive(false);
    }
}

void ItemGemInlaid::onClick() {
    if (isEmpty()) return;
    if (PopupGearInfo* gear = PopupGearInfo::instance().get()) gear->onClickItemGemInlaid(this);
    // A second check rather than an else: if both windows exist, both get the tap, the gear window
    // first.
    if (PopupInlayGem* inlay = PopupInlayGem::instance().get()) inlay->onClickItemGemInlaid(this);
}

ItemGemInlaid* ItemGemInlaid::build(engine::GameObject* parent, const std::string& name, engine::Vector2 pos) {
    engine::GameObject* root = UiBuild::element(name, parent, SIZE, pos);
    auto* slot = root->addComponent<ItemGemInlaid>();
    slot->frame = UiBuild::image(root, "UI/PanelLight");
    // The click handler holds a Ref instead of the raw pointer, so a tap after the slot is gone
    // does nothing.
    engine::Ref<ItemGemInlaid> self(slot);
    auto* button = root->addComponent<engine::Button>();
    button->setTargetGraphic(slot->frame.get());
    button->onClick().add([self] {
        if (self) self->onClick();
    });
    // With a height of 130 the gem is 110 wide. Its centre is at -430 + 55 + 14 = -361, which
    // leaves 14 units at the left edge. The label is 860 - 110 - 60 = 690 wide around x 65, so it
    // runs from -280 to 410 and clears the gem, whose right edge is at -306.
    const float gem = SIZE.y - 20;
    GemLook::buildGemIcon(root, gem, {-SIZE.x / 2 + gem / 2 + 14, 0}, slot->icon, slot->iconEffect);
    UiBuild::LabelStyle style;
    style.size = 36;
    style.alignment = engine::TextAnchor::MiddleLeft;
    slot->textEffect = UiBuild::label("TextEffect", root, "", {SIZE.x - gem - 60, SIZE.y - 10}, {gem / 2 + 10, 0}, style);
    slot->textEffect->setWrapping(true);
    // Comes last because setData paints the widgets assigned above; it gives the slot a defined
    // look before a window sets a real gem.
    slot->setData(GemData{});
    return slot;
}
