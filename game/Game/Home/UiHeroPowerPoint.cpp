/*
 * Shows the hero's power as a badge that opens the power popup when tapped. It listens for
 * OnGearUpgradeEvent only while enabled, and refresh reads the value anew from GearHelper each
 * time.
 */
#include "Game/Home/UiHeroPowerPoint.h"

#include "Game/Home/HeroTexts.h"
#include "Helper/GearHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/EventRegister.h"
#include "Kestrum/Utility/TUtils.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"

void UiHeroPowerPoint::onEnable() {
    EventRegister::StartEventListener<OnGearUpgradeEvent>(this);
    // Upgrades made while the badge was disabled were not heard, so the text is brought up to date
    // here.
    refresh();
}

void UiHeroPowerPoint::onDisable() { EventRegister::StopEventListener<OnGearUpgradeEvent>(this); }

void UiHeroPowerPoint::refresh() {
    if (engine::Text* t = textPowerPoint.get()) t->setText(TUtils::FormatString(HeroTexts::FORMAT_POWER_POINT, GearHelper::powerPoint()));
}

void UiHeroPowerPoint::onClick() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupPowerPoint();
}

UiHeroPowerPoint* UiHeroPowerPoint::build(engine::GameObject* parent, engine::Vector2 size, engine::Vector2 pos) {
    engine::GameObject* go = UiBuild::element("UiHeroPowerPoint", parent, size, pos);
    UiBuild::image(go, "Heroes/PowerBadge");
    auto* power = go->addComponent<UiHeroPowerPoint>();
    engine::Ref<UiHeroPowerPoint> ref(power);
    go->addComponent<engine::Button>()->onClick().add([ref] {
        if (ref) ref->onClick();
    });
    // The icon sits in a square at the left end and the label takes the rest. A 200 by 60 badge
    // gets a 44 wide icon centred at -70 and a 140 wide label centred at 30.
    engine::GameObject* icon = UiBuild::element("Icon", go, {size.y - 16, size.y - 16}, {-size.x / 2 + size.y / 2, 0});
    UiBuild::image(icon, "Heroes/PowerIcon", engine::Color::white(), false)->setRaycastTarget(false);
    UiBuild::LabelStyle style;
    style.size = size.y * 0.55f;
    style.bold = true;
    style.color = engine::Palette::get("selected");
    power->textPowerPoint = UiBuild::label("TextPowerPoint", go, "", {size.x - size.y, size.y}, {size.y / 2, 0}, style);
    // The label is assigned only after the component was added, so a refresh from onEnable before
    // that had no text to set.
    power->refresh();
    return power;
}
