// The HUD pieces of the reaper night: the steered monster's level and experience bar with its blood
// seeds, its skill buttons, and the monster list. Each piece removes itself in the other nights.
// Beside them, under the HUD, the covers that tint the view while monsters attack the user's room
// (they stay as they are in the reaper night, where the user has no room).
#include <string>
#include <string_view>

#include "App/NightHud.h"
#include "Game/Night/BossInteractionCover.h"
#include "Game/Night/Hud/HudTexts.h"
#include "Game/Night/Hud/ILvBossShortcut.h"
#include "Game/Night/Hud/UiButtonMainBossSkill.h"
#include "Game/Night/Hud/UiDirectorBossShortcut.h"
#include "Game/Night/Hud/UiDirectorReaperLevel.h"
#include "Kestrum/UI/ButtonText.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/ObjectPooler.h"
#include "Kestrum/Utility/ObjectPoolerInactive.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Resources.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiActions.h"

namespace vessim {
namespace {

constexpr std::string_view PATH_BLOOD_SEED = "Hud/ReaperBloodSeed";
constexpr std::string_view PATH_BOSS_SHORTCUT = "Hud/ILvBossShortcut";
constexpr std::string_view ACTION_SKILL = "UiButtonMainBossSkill.onClick";
constexpr std::string_view SPRITE_SEED = "night/reaper/bloodSeed";
constexpr std::string_view SPRITE_BAR_XP = "night/reaper/barXp";
constexpr std::string_view SPRITE_SKILL_LOCKED = "night/reaper/skillLocked";
constexpr std::string_view SPRITE_COOLDOWN = "night/reaper/cooldown";
constexpr std::string_view SPRITE_COVER_DARK = "night/cover/dark";
constexpr std::string_view SPRITE_COVER_HIT = "night/cover/hit";

constexpr float MARGIN = 24.f;
constexpr engine::Vector2 TOP{0.5f, 1.f};
constexpr engine::Vector2 TOP_RIGHT{1.f, 1.f};
constexpr engine::Vector2 RIGHT{1.f, 0.5f};
constexpr engine::Vector2 LEVEL_SIZE{560.f, 130.f};
constexpr engine::Vector2 SEED_SIZE{26.f, 26.f};
constexpr engine::Vector2 SKILL_SIZE{170.f, 170.f};
constexpr float SKILL_SPACING = 30.f;
constexpr engine::Vector2 SHORTCUT_SIZE{200.f, 90.f};

UiBuild::LabelStyle style(float size, bool bold, engine::Color color) {
    UiBuild::LabelStyle s;
    s.size = size;
    s.bold = bold;
    s.color = color;
    return s;
}

// The static flag outlives the scene, so when a later night builds its HUD again, the templates
// and the click action are not registered a second time.
void registerTemplates() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Resources::registerTemplate(std::string(PATH_BLOOD_SEED), [](engine::GameObject* parent) {
        engine::GameObject* go = UiBuild::element("BloodSeed", parent, SEED_SIZE);
        UiBuild::image(go, SPRITE_SEED, engine::Color::white(), false)->setRaycastTarget(false);
        return go;
    });
    engine::Resources::registerTemplate(std::string(PATH_BOSS_SHORTCUT), [](engine::GameObject* parent) {
        engine::GameObject* go = UiBuild::element("ILvBossShortcut", parent, SHORTCUT_SIZE);
        UiBuild::image(go, HudTexts::SPRITE_PANEL)->setRaycastTarget(false);
        auto* item = go->addComponent<ILvBossShortcut>();
        // Around the item's centre the icon covers x -90 to -20 and the count -15 to 95, which
        // fits the 200 wide panel.
        engine::GameObject* icon = UiBuild::element("IconBoss", go, {70.f, 70.f}, {-55.f, 0.f});
        item->iconBoss = UiBuild::image(icon, "Icons/Reaper/1", engine::Color::white(), false);
        item->iconBoss->setRaycastTarget(false);
        item->textCount = UiBuild::label("TextCount", go, "", {110.f, 70.f}, {40.f, 0.f}, style(38, true, UiBuild::textColor()));
        return go;
    });
    // The skill buttons share this one action, and the sender tells them apart: the search starts
    // there and goes up to the nearest skill component. A null sender, or one without that
    // component on or above it, makes the click do nothing. The string argument is not used.
    engine::UiActions::registerAction(std::string(ACTION_SKILL), [](engine::GameObject* sender, const std::string&) {
        if (auto* button = sender ? sender->getComponentInParent<UiButtonMainBossSkill>() : nullptr) button->onClick();
    });
}

// Top centre: "Lv.N", the bar with "xp/needed" over it, and the point the seeds fly to.
void buildLevel(engine::GameObject* hud) {
    engine::GameObject* go = UiBuild::element("ReaperLevel", hud, LEVEL_SIZE, {0.f, -MARGIN}, TOP);
    UiBuild::image(go, HudTexts::SPRITE_PANEL)->setRaycastTarget(false);
    auto* level = go->addComponent<UiDirectorReaperLevel>();
    // Measured from the centre of the 560 wide panel, the label covers x -270 to -130 and the bar
    // -110 to 250, which leaves 20 units between them.
    level->textLevel = UiBuild::label("TextLevel", go, "Lv.1", {140.f, 110.f}, {-200.f, 0.f}, style(48, true, UiBuild::titleColor()));
    engine::GameObject* barGo = UiBuild::element("SliderProgress", go, {360.f, 46.f}, {70.f, 0.f});
    UiBuild::image(barGo, HudTexts::SPRITE_BAR_BACK)->setRaycastTarget(false);
    engine::GameObject* fill = UiBuild::stretched("Fill", barGo, 3.f);
    UiBuild::image(fill, SPRITE_BAR_XP)->setRaycastTarget(false);
    auto* slider = barGo->addComponent<engine::Slider>();
    slider->setFillRect(engine::RectTransform::of(fill));
    slider->setMinValue(0.f);
    slider->setMaxValue(1.f);
    slider->setValue(0.f);
    slider->setInteractable(false);
    level->sliderProgress = slider;
    level->textProgress = UiBuild::label("TextProgress", barGo, "0/10", {360.f, 46.f}, {0.f, 0.f}, style(30, true, UiBuild::textColor()));
    level->xpCollectingPoint = barGo->transform();

    engine::GameObject* poolGo = UiBuild::element("BloodSeedPool", go, {0.f, 0.f});
    auto* pool = poolGo->addComponent<ObjectPoolerInactive>();
    pool->prefab = std::string(PATH_BLOOD_SEED);
    level->bloodSeedPooler = pool;
}

// The right edge at mid height, above the stick's half: one button per skill a card can teach.
void buildSkills(engine::GameObject* hud) {
    // The label serves twice, as the caption and as part of the object's name: Frenzy gives an
    // object called SkillFrenzy.
    struct Skill {
        BossSkillEffect effect;
        const char* label;
        const char* sprite;
    };
    const Skill skills[] = {{BossSkillEffect::Frenzy, "Frenzy", "Icons/Skill/Frenzy"},
                            {BossSkillEffect::Shock, "Shock", "Icons/Skill/Shock"}};
    // Centre of the first button, measured up from the middle of the right edge: 170 / 2 + 30 =
    // 115. The loop then steps down by 240, which puts the second at -125.
    float y = SKILL_SIZE.y / 2.f + SKILL_SPACING;
    for (const Skill& s : skills) {
        ButtonText* button = UiBuild::textButton(std::string("Skill") + s.label, hud, SPRITE_SKILL_LOCKED, "",
                                                 SKILL_SIZE, {-MARGIN - SKILL_SIZE.x / 2.f, y});
        // The position given above is that of the button's centre, so x = -24 - 85 = -109 leaves a
        // 24 unit margin to the right edge. That holds only with both anchors on the middle of
        // that edge, hence the change of anchors straight after creation.
        auto* rect = engine::RectTransform::of(button->gameObject());
        rect->setAnchorMin(RIGHT);
        rect->setAnchorMax(RIGHT);
        engine::bindClick(button, {std::string(ACTION_SKILL), ""});
        auto* skill = button->gameObject()->addComponent<UiButtonMainBossSkill>();
        skill->skillEffect = s.effect;
        // The button's own image is the locked look, and this child covers it with the skill's art
        // while active. Icon and name are both inside it, so switching the one object shows or
        // hides them together.
        engine::GameObject* active = UiBuild::stretched("ButtonActivation", button->gameObject());
        UiBuild::image(active, s.sprite)->setRaycastTarget(false);
        UiBuild::label("Name", active, s.label, {SKILL_SIZE.x, 40.f}, {0.f, -SKILL_SIZE.y / 2.f - 22.f},
                       style(30, true, UiBuild::textColor()));
        skill->buttonActivation = active;
        // Created after ButtonActivation, so it lies over the icon. The fill amount runs from 0 to
        // 1 around the circle: the starting 0 draws nothing, and 0.25 would cover a quarter.
        engine::GameObject* cooldown = UiBuild::stretched("CooldownFill", button->gameObject());
        engine::Image* fill = UiBuild::image(cooldown, SPRITE_COOLDOWN, engine::Color::white(), false);
        fill->setRaycastTarget(false);
        fill->setType(engine::Image::Type::Filled);
        fill->setFillMethod(engine::Image::FillMethod::Radial360);
        fill->setFillAmount(0.f);
        skill->cooldownFill = fill;
        // The extra 40 makes room for the name under each button. The first button ends at y 30
        // and its name at -12, and the second button starts at -40, so 28 units stay free.
        y -= SKILL_SIZE.y + SKILL_SPACING + 40.f;
    }
}

// Top right, below the row of counters: the kinds of monster of this night.
void buildShortcuts(engine::GameObject* hud) {
    // Four items fit the height of 400: 4 * 90 plus 3 gaps of 10 make 390. A fifth would reach
    // past the lower end.
    engine::GameObject* go = UiBuild::element("BossShortcut", hud, {SHORTCUT_SIZE.x, 400.f}, {-MARGIN, -170.f}, TOP_RIGHT);
    auto* list = go->addComponent<UiDirectorBossShortcut>();
    list->shortcutItemTemplate = std::string(PATH_BOSS_SHORTCUT);
    list->playMode = PlayMode::Reaper;
    auto* layout = go->addComponent<engine::VerticalLayoutGroup>();
    layout->setSpacing(10.f);
    layout->setChildAlignment(engine::TextAnchor::UpperCenter);
    layout->setChildControlWidth(false);
    layout->setChildControlHeight(false);
    layout->setChildForceExpandWidth(false);
    layout->setChildForceExpandHeight(false);
}

// The whole view, below every other piece: the quiet cover while the user's room is left alone, the
// red one while monsters hit it.
void buildCovers(engine::GameObject* hud) {
    engine::GameObject* go = UiBuild::stretched("BossInteractionCover", hud);
    // Siblings are drawn in order, later ones on top. buildNightHud adds the reaper pieces after
    // its own, so without this step the covers would tint the timers and counters too.
    go->transform()->setAsFirstSibling();
    auto* cover = go->addComponent<BossInteractionCover>();
    engine::GameObject* dark = UiBuild::stretched("CoverDark", go);
    cover->coverDark = UiBuild::image(dark, SPRITE_COVER_DARK, engine::Color::white(), false);
    // The covers span the whole view, so as raycast targets they would take the touches meant for
    // whatever lies beneath the HUD.
    cover->coverDark->setRaycastTarget(false);
    engine::GameObject* hit = UiBuild::stretched("CoverHit", go);
    cover->coverHit = UiBuild::image(hit, SPRITE_COVER_HIT, engine::Color::white(), false);
    cover->coverHit->setRaycastTarget(false);
    hit->setActive(false);
}

}  // namespace

void buildReaperHud(engine::GameObject* hud) {
    if (!hud) return;
    // Goes before the builders so that both template paths and the click action exist by the time
    // a pool, a list or a button refers to them.
    registerTemplates();
    buildCovers(hud);
    buildLevel(hud);
    buildSkills(hud);
    buildShortcuts(hud);
}

}  // namespace vessim
