/*
 * Assembles the night's on-screen display as a tree of objects under one root stretched over the
 * canvas. Each builder places an element at an edge or corner, adds the component that drives it
 * and hands that component the labels, sliders, pools or transforms it works on. Pieces for the
 * survival, endless and reaper nights are built in one go, whichever is being played. Template
 * registration comes first, because pools and lists hold just a template's path.
 */
#include "App/NightHud.h"

#include <string>

#include "Game/Night/Hud/HudTemplates.h"
#include "Game/Night/Hud/HudTexts.h"
#include "Game/Night/Hud/MainPlayerMark.h"
#include "Game/Night/Hud/UiDirectorCooldownBoss.h"
#include "Game/Night/Hud/UiDirectorDoorHpEndless.h"
#include "Game/Night/Hud/UiDirectorPlayerProfile.h"
#include "Game/Night/Hud/UiDirectorPlayerShortcut.h"
#include "Game/Night/Hud/UiGameInformer.h"
#include "Game/Night/Hud/UiSurvivalMapTimer.h"
#include "Game/Night/VessimCitadelController.h"
#include "Kestrum/UI/SafeArea.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/ObjectPooler.h"
#include "Kestrum/Utility/ObjectPoolerInactive.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Palette.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"

namespace vessim {
namespace {

// The HUD's layout on the 1080 x 1920 canvas (wider on a tablet, taller on a long phone): the wallet
// and the time along the top, the survivor list down the left side and the props down the right,
// above the stick's half of the screen; the countdown and the toasts between them in the middle.
constexpr float MARGIN = 24.f;
// Anchors as fractions of the parent, y counted from the bottom: from a top anchor a negative y
// moves down, from a right anchor a negative x moves inwards.
constexpr engine::Vector2 TOP_LEFT{0.f, 1.f};
constexpr engine::Vector2 TOP{0.5f, 1.f};
constexpr engine::Vector2 TOP_RIGHT{1.f, 1.f};
constexpr engine::Vector2 BOTTOM_LEFT{0.f, 0.f};

constexpr engine::Vector2 TIMER_SIZE{340.f, 110.f};
constexpr engine::Vector2 TIMER_EMPHASIS_POS{0.f, -520.f};
constexpr engine::Vector2 COUNTDOWN_SIZE{900.f, 120.f};
constexpr engine::Vector2 COUNTDOWN_POS{0.f, -440.f};
constexpr engine::Vector2 TOAST_ANCHOR_POS{0.f, -700.f};
constexpr float SIDE_TOP = -150.f;  // below the top row
constexpr float SHORTCUT_SPACING = 10.f;
constexpr float SHORTCUT_LIST_HEIGHT = 1100.f;  // ten survivors
constexpr float PROP_SPACING = 28.f;
constexpr engine::Vector2 DOOR_BAR_SIZE{300.f, 100.f};
constexpr engine::Vector2 PROFILE_SIZE{360.f, 44.f};

constexpr const char* SOUND_COUNTDOWN = "countdownTick";

UiBuild::LabelStyle style(float size, bool bold, engine::Color color) {
    UiBuild::LabelStyle s;
    s.size = size;
    s.bold = bold;
    s.color = color;
    return s;
}

// Top centre: the time to dawn, with the place it moves to for the last 30 s.
void buildDawnTimer(engine::GameObject* hud) {
    engine::GameObject* go = UiBuild::element("SurvivalMapTimer", hud, TIMER_SIZE, {0.f, -MARGIN}, TOP);
    UiBuild::image(go, HudTexts::SPRITE_PANEL)->setRaycastTarget(false);
    auto* timer = go->addComponent<UiSurvivalMapTimer>();
    timer->textTime = UiBuild::label("Time", go, "", TIMER_SIZE, {0, 0}, style(64, true, UiBuild::titleColor()));
    // A bare marker without an image. It hangs under the HUD root and not under the timer, since a
    // child of the timer would travel along with it and could not serve as a fixed destination.
    timer->endingPoint = UiBuild::element("TimerEmphasis", hud, TIMER_SIZE, TIMER_EMPHASIS_POS, TOP)->transform();
}

void buildCountdown(engine::GameObject* hud) {
    engine::GameObject* go = UiBuild::element("CooldownBoss", hud, COUNTDOWN_SIZE, COUNTDOWN_POS, TOP);
    auto* countdown = go->addComponent<UiDirectorCooldownBoss>();
    countdown->textCooldown = UiBuild::label("Text", go, "", COUNTDOWN_SIZE, {0, 0}, style(60, true, UiBuild::textColor()));
    countdown->cooldownSound = engine::AudioClip::find(SOUND_COUNTDOWN);
}

void buildInformer(engine::GameObject* hud) {
    engine::GameObject* go = UiBuild::element("GameInformer", hud, {0.f, 0.f}, TOAST_ANCHOR_POS, TOP);
    auto* informer = go->addComponent<UiGameInformer>();
    engine::GameObject* poolGo = UiBuild::element("ToastPool", go, {0.f, 0.f});
    auto* pool = poolGo->addComponent<ObjectPoolerInactive>();
    pool->prefab = std::string(HudTexts::PATH_INFORM_TOAST);
    pool->initSize = 3;
    informer->toastPooler = pool;
}

void buildShortcuts(engine::GameObject* hud) {
    engine::GameObject* go = UiBuild::element("PlayerShortcut", hud, {HudTemplates::SHORTCUT_SIZE.x, SHORTCUT_LIST_HEIGHT},
                                              {MARGIN, SIDE_TOP}, TOP_LEFT);
    auto* list = go->addComponent<UiDirectorPlayerShortcut>();
    list->listItemTemplate = std::string(HudTexts::PATH_PLAYER_SHORTCUT);
    auto* layout = go->addComponent<engine::VerticalLayoutGroup>();
    layout->setSpacing(SHORTCUT_SPACING);
    layout->setChildAlignment(engine::TextAnchor::UpperCenter);
    // Rows keep the size their template gives them: the layout neither resizes them nor spreads
    // spare height between them, so a short list stays packed at the top with 10 units between
    // rows.
    layout->setChildControlWidth(false);
    layout->setChildControlHeight(false);
    layout->setChildForceExpandWidth(false);
    layout->setChildForceExpandHeight(false);
}

void buildProps(engine::GameObject* hud) {
    // One button height plus the gap. The three offsets are -150, -150 - step and -150 - 2 * step,
    // so a change of PROP_SIZE moves the lower two without further edits.
    const float step = HudTemplates::PROP_SIZE.y + PROP_SPACING;
    HudTemplates::buildPropRepair(hud, {-MARGIN, SIDE_TOP}, TOP_RIGHT);
    HudTemplates::buildPropShield(hud, {-MARGIN, SIDE_TOP - step}, TOP_RIGHT);
    HudTemplates::buildPropStun(hud, {-MARGIN, SIDE_TOP - 2.f * step}, TOP_RIGHT);
}

// Endless nights: the user's door, where the survivor list would be.
void buildDoorBar(engine::GameObject* hud) {
    // The component sits on the outer object and the visible parts on Content, so Content can
    // start hidden without switching off the component that holds it.
    engine::GameObject* go = UiBuild::element("DoorHpEndless", hud, DOOR_BAR_SIZE, {MARGIN, SIDE_TOP}, TOP_LEFT);
    auto* door = go->addComponent<UiDirectorDoorHpEndless>();
    engine::GameObject* content = UiBuild::stretched("Content", go);
    UiBuild::image(content, HudTexts::SPRITE_PANEL)->setRaycastTarget(false);
    // Measured from the panel's centre, the caption spans x -135 to -5 and the percentage 5 to
    // 135, both with y 0 to 44. The bar below spans y -37 to -7, so nothing overlaps inside the
    // 300 x 100 panel.
    UiBuild::label("Caption", content, std::string(HudTexts::CAPTION_DOOR), {130.f, 44.f}, {-70.f, 22.f},
                   style(30, true, UiBuild::textDimColor()));
    door->textPercent =
        UiBuild::label("Percent", content, "", {130.f, 44.f}, {70.f, 22.f}, style(34, true, UiBuild::textColor()));
    engine::GameObject* barGo = UiBuild::element("Bar", content, {260.f, 30.f}, {0.f, -22.f});
    UiBuild::image(barGo, HudTexts::SPRITE_BAR_BACK)->setRaycastTarget(false);
    engine::GameObject* fill = UiBuild::stretched("Fill", barGo, 3.f);
    UiBuild::image(fill, HudTexts::SPRITE_BAR_DOOR)->setRaycastTarget(false);
    auto* slider = barGo->addComponent<engine::Slider>();
    slider->setFillRect(engine::RectTransform::of(fill));
    // The bar takes a share from 0 to 1, not hit points or a percentage: 0.5 is half full. It is
    // not interactable, so a touch cannot drag it.
    slider->setMinValue(0.f);
    slider->setMaxValue(1.f);
    slider->setInteractable(false);
    door->progressBar = slider;
    door->content = content;
    content->setActive(false);
}

// Bottom left, small: the support id players quote to the support team.
void buildProfile(engine::GameObject* hud) {
    engine::GameObject* go = UiBuild::element("PlayerProfile", hud, PROFILE_SIZE, {MARGIN, MARGIN}, BOTTOM_LEFT);
    UiBuild::LabelStyle dim = style(26, false, UiBuild::textDimColor());
    dim.alignment = engine::TextAnchor::MiddleLeft;
    // Caption and id share the 360 width without a gap: the caption is 60 wide around -150,
    // covering -180 to -120, and the id is 300 wide around 30, covering -120 to 180.
    UiBuild::label("Caption", go, std::string(HudTexts::CAPTION_PROFILE), {60.f, PROFILE_SIZE.y},
                   {-PROFILE_SIZE.x / 2.f + 30.f, 0.f}, dim);
    auto* profile = go->addComponent<UiDirectorPlayerProfile>();
    profile->textPlayerId =
        UiBuild::label("Id", go, "", {PROFILE_SIZE.x - 60.f, PROFILE_SIZE.y}, {30.f, 0.f}, dim);
}

}  // namespace

// A null canvas ends the call before anything is registered or created, the mark in the world
// included.
void buildNightHud(VessimCitadelController* night, engine::GameObject* canvas) {
    (void)night;  // each piece reads the live controller when the scene starts
    if (!canvas) return;
    HudTemplates::registerAll();
    engine::GameObject* hud = UiBuild::stretched("NightHud", canvas);
    auto* safe = hud->addComponent<SafeArea>();
    // The root itself is the panel, so the offsets of the pieces count from the safe area's edges
    // and not from those of the screen.
    safe->Panel = engine::RectTransform::of(hud);

    HudTemplates::buildGoldCounter(hud, {MARGIN, -MARGIN}, TOP_LEFT);
    buildDawnTimer(hud);
    HudTemplates::buildEnergyCounter(hud, {-MARGIN, -MARGIN}, TOP_RIGHT);
    buildShortcuts(hud);
    buildDoorBar(hud);
    buildProps(hud);
    buildCountdown(hud);
    buildInformer(hud);
    buildProfile(hud);
    buildEndlessHud(hud);
    buildReaperHud(hud);
    // In the world, not on the canvas: the user's own survivor, marked where it stands.
    MainPlayerMark::create();
}

}  // namespace vessim
