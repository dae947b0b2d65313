/*
 * Builds a gear card and paints its gem dots from listGemData, matching dot and gem by index.
 * build sets the gear type after adding the component, and the first painting waits for start;
 * later enablings paint again. A tap passes the gear type and the gem list to the gear window, and
 * hasNotification compares the balances with the next upgrade's prices.
 */
#include "Game/Home/ItemGear.h"

#include <algorithm>
#include <string>

#include "Popup/GemItems.h"
#include "Helper/BlueprintHelper.h"
#include "Helper/GearHelper.h"
#include "Helper/GemHelper.h"
#include "Helper/GoldHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/UiBuild.h"
#include "Popup/PopupKit.h"
#include "engine/ui/Button.h"

void ItemGear::start() {
    started_ = true;
    initUi(gearType);
}

void ItemGear::onEnable() {
    // Skipped before start has run, so that an enabling during build does not paint the default
    // gear type.
    if (started_) initUi(gearType);
}

void ItemGear::initUi(GearType type) {
    UiGear::initUi(type);
    for (size_t i = 0; i < listGemIndicator.size(); ++i) {
        // A dot without a gem entry, or with one whose rawData is 0, counts as empty and gets the
        // look of grade None. The size test comes first because there may be fewer gems than dots.
        const GemData* gem = i < listGemData.size() && listGemData[i].rawData != 0 ? &listGemData[i] : nullptr;
        const GemGradeInfo& info = gem && gem->gradeInfo ? *gem->gradeInfo : GemLook::emptyGradeInfo();
        GemLook::paint(listGemIndicator[i], info.indicator, GemLook::gradeColor(gem ? gem->gemId.grade : GemGrade::None));
    }
}

// Gold and blueprints must both cover the price at the current level; having exactly the price is
// enough.
bool ItemGear::hasNotification() {
    const int32_t level = GearHelper::getGearLevel(gearType);
    return GoldHelper::value() >= GearHelper::getUpgradeGoldPrice(level) &&
           BlueprintHelper::getBlueprint(gearType) >= GearHelper::getUpgradeBlueprintPrice(level);
}

void ItemGear::onClick() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupGearInfo(gearType, listGemData);
}

ItemGear* ItemGear::build(engine::GameObject* parent, GearType gearType, engine::Vector2 size) {
    if (!parent) return nullptr;
    engine::GameObject* root = UiBuild::element("ItemGear" + enumName(gearType), parent, size);
    engine::Image* back = UiBuild::image(root, "Gems/TileBack");
    auto* card = root->addComponent<ItemGear>();
    card->gearType = gearType;
    engine::Ref<ItemGear> self(card);
    auto* button = root->addComponent<engine::Button>();
    button->setTargetGraphic(back);
    button->onClick().add([self] {
        if (self) self->onClick();
    });
    // At the default 220 by 260 the side is 200 and the frame's centre lies at y 20, which leaves
    // 10 units above it.
    const float side = size.x - 20;
    engine::GameObject* frameGo = UiBuild::element("Frame", root, {side, side}, {0, size.y / 2 - side / 2 - 10});
    card->frame = UiBuild::image(frameGo, "UI/Frame");
    card->frame->setRaycastTarget(false);
    engine::GameObject* iconGo = UiBuild::element("IconGear", frameGo, {side * 0.7f, side * 0.7f});
    card->iconGear = UiBuild::image(iconGo, "Icons/Gear/" + enumName(gearType), engine::Color::white(), false);
    card->iconGear->setRaycastTarget(false);
    UiBuild::LabelStyle level;
    level.size = 36;
    level.bold = true;
    card->textLevel = UiBuild::label("TextLevel", frameGo, "", {side, 44}, {0, -side / 2 + 26}, level);
    // Five grade dots under the picture, one per slot.
    constexpr float gap = 8;
    // Dots shrink on narrow cards: a side of 200 allows 33.6, capped to 30, while a side of 132
    // gives 20.
    const float dot = std::min(30.f, (side - 4 * gap) / 5);
    // Centre of the first dot, so that the row is centred: with dots of 30 it is -76, and the
    // others follow at -38, 0, 38 and 76.
    const float left = -(5 * dot + 4 * gap) / 2 + dot / 2;
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* d = UiBuild::element("Indicator" + std::to_string(i), root, {dot, dot},
                                                 {left + i * (dot + gap), -size.y / 2 + 24});
        engine::Image* img = UiBuild::image(d, "UI/Dot");
        img->setRaycastTarget(false);
        // Added from left to right, since initUi pairs each dot with the gem at the same index.
        card->listGemIndicator.emplace_back(img);
    }
    return card;
}
