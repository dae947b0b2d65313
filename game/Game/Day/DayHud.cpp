/*
 * Builds the day HUD under the given canvas in one pass: top bar, speed, quit and spell buttons,
 * wave alarm and skill slots. Each part gets an object, its component and its visuals, and the
 * visuals are then stored in the component's fields, which is how the components reach what they
 * update. Apart from the button labels, the texts start empty. Taps go from the buttons to their
 * components through Refs that are checked first.
 */
#include "Game/Day/DayHud.h"

#include <cmath>

#include "Game/Day/Hero.h"
#include "Kestrum/UI/SafeArea.h"
#include "Kestrum/UI/UiBuild.h"
#include "Game/Day/MetaSpellPreview.h"
#include "engine/ui/RectTransform.h"

namespace DayHud {
namespace {

// Both anchors are set to the same point, so the element keeps its size when the parent is resized
// and only follows that point. With anchor {0.5, 1} and y -30, its top edge lies 30 below the
// parent's top, centred across.
engine::GameObject* anchored(const char* name, engine::GameObject* parent, engine::Vector2 size, engine::Vector2 pos,
                             engine::Vector2 anchor) {
    engine::GameObject* go = UiBuild::element(name, parent, size, pos, anchor);
    auto* rect = engine::RectTransform::of(go);
    rect->setAnchorMin(anchor);
    rect->setAnchorMax(anchor);
    return go;
}

engine::Text* text(const char* name, engine::GameObject* parent, engine::Vector2 size, engine::Vector2 pos, float fontSize) {
    UiBuild::LabelStyle style;
    style.size = fontSize;
    style.bold = true;
    style.color = engine::Color::white();
    return UiBuild::label(name, parent, "", size, pos, style);
}

}  // namespace

void build(engine::GameObject* canvas) {
    engine::GameObject* hud = UiBuild::stretched("DayHud", canvas);
    // The field runs under a notch; the HUD keeps to the safe area, as the night's does.
    hud->addComponent<SafeArea>()->Panel = engine::RectTransform::of(hud);
    hud->addComponent<IngameMap>();

    // The top band: the stage, clock and level bar in the middle, Quit at the left, the speed and the
    // spell preview at the right. Every button stays within the bar's height, so the band ends where
    // the bar does and the field (where the enemies enter) starts below it. Positions are of the top
    // edges (the pivots sit at the anchors).
    constexpr float kTopBarTop = -30.f, kTopBarHeight = 220.f, kGap = 20.f, kEdge = 20.f;
    // Two buttons and the gap between them fill the bar's height: (220 - 20) / 2 = 100 each.
    constexpr float kButtonWidth = 170.f, kButtonHeight = (kTopBarHeight - kGap) / 2;
    // Each side gives up an edge, a button and a gap, 210 in all, which leaves 660 of 1080 for the
    // bar and 220 for each of its columns.
    constexpr float kTopBarWidth = 1080.f - 2 * (kEdge + kButtonWidth + kGap);
    engine::GameObject* top = anchored("TopBar", hud, {kTopBarWidth, kTopBarHeight}, {0, kTopBarTop}, {0.5f, 1.f});
    UiBuild::image(top, "day/hud/panel");
    constexpr float kColumn = kTopBarWidth / 3;
    // Three columns; a long stage name or a long run shrinks its text rather than run into the next.
    auto column = [top](const char* name, float x, float fontSize) {
        engine::Text* t = text(name, top, {kColumn - 10, 70}, {x, 50}, fontSize);
        // Best fit may shrink the text, with 24 as the lower bound. The box is 10 narrower than
        // the column, which keeps neighbouring texts apart.
        t->setBestFit(true, 24);
        return t;
    };
    top->addComponent<IngameTextStage>()->textStage = column("Stage", -kColumn, 40);
    top->addComponent<IngameTextElapsedTime>()->textTime = column("Time", kColumn, 40);
    auto* level = top->addComponent<IngameLevelProgression>();
    level->textLevel = column("Level", 0, 36);
    engine::GameObject* sliderGo = UiBuild::element("LevelBar", top, {kTopBarWidth - 60, 40}, {0, -40});
    UiBuild::image(sliderGo, "day/hud/barBack");
    engine::GameObject* fillArea = UiBuild::stretched("Fill", sliderGo, 4);
    auto* fillImage = UiBuild::image(fillArea, "day/hud/barFill");
    auto* slider = sliderGo->addComponent<engine::Slider>();
    slider->setFillRect(engine::RectTransform::of(fillArea));
    (void)fillImage;
    // The slider is a display only, so dragging it must not change the level bar.
    slider->setInteractable(false);
    level->progressBarLevel = slider;

    const engine::Vector2 buttonSize{kButtonWidth, kButtonHeight};
    engine::GameObject* speedGo = anchored("ButtonGameSpeed", hud, buttonSize, {-kEdge, kTopBarTop}, {1.f, 1.f});
    auto* speed = speedGo->addComponent<ButtonGameSpeed>();
    auto* speedButton = UiBuild::textButton("Button", speedGo, "day/hud/button", "", buttonSize, {0, 0});
    speedButton->onClick().add([s = engine::Ref<ButtonGameSpeed>(speed)] {
        if (s) s->onClick();
    });
    const char* labels[] = {"x1", "x1.5", "x2"};
    // The order of the marks must match the labels, since the loop pairs them by index. All three
    // texts lie on top of each other in the button, and refresh leaves at most one of them active.
    engine::Ref<engine::GameObject>* marks[] = {&speed->buttonSpeed1, &speed->buttonSpeed2, &speed->buttonSpeed3};
    for (int i = 0; i < 3; ++i) {
        engine::Text* t = text(labels[i], speedButton->gameObject(), buttonSize, {0, 0}, 42);
        t->setText(labels[i]);
        // The texts cover the whole button, so they let taps through to it.
        t->setRaycastTarget(false);
        *marks[i] = t->gameObject();
    }
    // Called once the marks are assigned, so the right one shows at once and not only after the
    // first tap or new game.
    speed->refresh();
    engine::GameObject* quitGo = anchored("ButtonQuitGameplay", hud, buttonSize, {kEdge, kTopBarTop}, {0.f, 1.f});
    auto* quit = quitGo->addComponent<ButtonQuitGameplay>();
    UiBuild::textButton("Button", quitGo, "day/hud/button", "Quit", buttonSize, {0, 0})->onClick().add(
        [q = engine::Ref<ButtonQuitGameplay>(quit)] {
            if (q) q->onClick();
        });
    // The second button sits at -30 - 100 - 20 = -150 and ends at -250, level with the bottom of
    // the top bar.
    engine::GameObject* spellGo =
        anchored("MetaSpellPreview", hud, buttonSize, {-kEdge, kTopBarTop - kButtonHeight - kGap}, {1.f, 1.f});
    auto* spellPreview = spellGo->addComponent<MetaSpellPreview>();
    UiBuild::textButton("Button", spellGo, "day/hud/button", "Spells", buttonSize, {0, 0}, 36)->onClick().add(
        [m = engine::Ref<MetaSpellPreview>(spellPreview)] {
            if (m) m->onClick();
        });

    // The next-wave alarm in the middle of the upper field.
    engine::GameObject* alarmGo = anchored("WaveCooldown", hud, {200, 200}, {0, -480}, {0.5f, 1.f});
    auto* alarm = alarmGo->addComponent<WaveCooldownMeta>();
    engine::GameObject* alarmBox = UiBuild::stretched("Container", alarmGo);
    UiBuild::image(alarmBox, "day/hud/alarmBack");
    engine::GameObject* fillGo = UiBuild::stretched("Fill", alarmBox, 14);
    auto* fill = UiBuild::image(fillGo, "day/hud/alarmFill", engine::Color::white(), false);
    // The filled type lets part of the image be drawn, here as a sector around the centre, so the
    // alarm can show its progress as a dial.
    fill->setType(engine::Image::Type::Filled);
    fill->setFillMethod(engine::Image::FillMethod::Radial360);
    engine::GameObject* handleGo = UiBuild::element("Handle", alarmBox, {12, 80}, {0, 0});
    UiBuild::image(handleGo, "day/hud/alarmHandle");
    alarm->container = alarmBox;
    alarm->fill = fill;
    alarm->handle = handleGo->transform();
    alarm->textCooldown = text("Seconds", alarmBox, {200, 100}, {0, 0}, 64);
    // Only the box is hidden. The object with WaveCooldownMeta stays active, so the component can
    // bring the box back.
    alarmBox->setActive(false);

    // Five skill slots along the bottom.
    for (int32_t i = 0; i < Hero::SKILL_SLOTS; ++i) {
        // Slots are 200 apart and 170 wide, which leaves gaps of 30. Slot 0 is at -400, slot 2 in
        // the centre and slot 4 at 400, so the row is centred for five slots; another slot count
        // would need a new starting offset.
        engine::GameObject* slotGo = anchored("ItemHeroSkill", hud, {170, 170}, {-400.f + 200.f * i, 130}, {0.5f, 0.f});
        UiBuild::image(slotGo, "day/hud/slot");
        auto* slot = slotGo->addComponent<ItemHeroSkill>();
        // The index tells the component which of the hero's skill slots it stands for.
        slot->index = i;
        engine::GameObject* iconGo = UiBuild::stretched("Icon", slotGo, 12);
        slot->icon = UiBuild::image(iconGo, "day/hud/slot", engine::Color::white(), false);
        slot->icon->setRaycastTarget(false);
        engine::GameObject* cdGo = UiBuild::stretched("Cooldown", slotGo, 12);
        // The cooldown image is created after the icon with the same inset, so it is drawn over
        // it, and its vertical fill can cover the icon in part.
        auto* cd = UiBuild::image(cdGo, "day/hud/cooldown", engine::Color::white(), false);
        cd->setType(engine::Image::Type::Filled);
        cd->setFillMethod(engine::Image::FillMethod::Vertical);
        cd->setRaycastTarget(false);
        slot->cooldownFill = cd;
        slot->textCount = text("Count", slotGo, {60, 50}, {55, -55}, 36);
        slot->textName = text("Name", slotGo, {196, 64}, {0, 122}, 28);
        slot->textName->setBestFit(true, 20);
        // The name starts hidden, with its text object reachable through the slot's textName.
        slot->textName->gameObject()->setActive(false);
    }
}

}  // namespace DayHud
