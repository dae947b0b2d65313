/*
 * Builds HUD pieces in code as small trees of UI objects and hands their components the references
 * they work on. Some pieces are templates: registerAll stores a builder function under a path in
 * engine::Resources, and the tree is made when that builder runs with a parent. The others are
 * built straight away by the public functions, which choose the component type, sprites and
 * caption and leave the work to two shared function templates, counter and prop. The counters
 * depend on the registered flying icons, so counter registers the templates itself; prop does not.
 */
#include "Game/Night/Hud/HudTemplates.h"

#include <string>
#include <string_view>

#include "Game/Night/Hud/HudTexts.h"
#include "Game/Night/Hud/ILvPlayerShortcut.h"
#include "Game/Night/Hud/UiDirectorBossPiece.h"
#include "Game/Shared/UiDirectorIngameEnergy.h"
#include "Game/Shared/UiDirectorIngameGold.h"
#include "Game/Shared/UiDirectorPropRepair.h"
#include "Game/Night/Hud/UiDirectorPropShield.h"
#include "Game/Night/Hud/UiDirectorPropStun.h"
#include "Game/Night/Hud/UiInformToast.h"
#include "Game/Night/UiNoviceGuide.h"
#include "Kestrum/UI/ItemCurveTransition.h"
#include "Kestrum/UI/RotationRestrictor.h"
#include "Kestrum/UI/UiBuild.h"
#include "engine/core/Resources.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace HudTemplates {
namespace {

constexpr engine::Vector2 FLY_ICON_SIZE{64.f, 64.f};
constexpr engine::Vector2 COUNTER_ICON_SIZE{84.f, 84.f};
// The icons burst this far (canvas units) before they converge on the counter.
constexpr float FX_RADIUS = 160.f;
constexpr engine::Vector2 TOAST_SIZE{700.f, 90.f};
constexpr float CAPTION_SIZE = 30.f;

// Root (flies) > JumpLayer (hops) > Icon (stays upright).
engine::GameObject* flyingIcon(engine::GameObject* parent, std::string_view sprite) {
    // Each motion has its own object, so the flight, the hop and the upright correction never
    // write to the same transform.
    engine::GameObject* root = UiBuild::element("FlyingIcon", parent, FLY_ICON_SIZE);
    engine::GameObject* jump = UiBuild::element("JumpLayer", root, FLY_ICON_SIZE);
    engine::GameObject* icon = UiBuild::element("Icon", jump, FLY_ICON_SIZE);
    // Icons in flight pass over buttons, so they must not take the taps meant for those.
    UiBuild::image(icon, sprite, engine::Color::white(), false)->setRaycastTarget(false);
    icon->addComponent<RotationRestrictor>();
    // The reset puts the transition into its starting state before whoever asked for the icon sets
    // it going.
    root->addComponent<ItemCurveTransition>()->reset();
    return root;
}

// Registers one flying icon under the given path; only the sprite differs between the icons.
void registerFlyingIcon(std::string_view path, std::string_view sprite) {
    // The stored builder outlives this call, so it captures its own string. A captured string_view
    // would dangle if the caller's characters were gone by the time the builder runs.
    const std::string spriteName(sprite);
    engine::Resources::registerTemplate(std::string(path), [spriteName](engine::GameObject* parent) {
        return flyingIcon(parent, spriteName);
    });
}

// The toast starts with an empty text; its component gets the label to write into and the canvas
// group that covers the whole piece.
engine::GameObject* informToast(engine::GameObject* parent) {
    engine::GameObject* root = UiBuild::element("InformToast", parent, TOAST_SIZE);
    UiBuild::image(root, HudTexts::SPRITE_TOAST)->setRaycastTarget(false);
    auto* toast = root->addComponent<UiInformToast>();
    UiBuild::LabelStyle style;
    style.size = 38;
    style.bold = true;
    style.color = UiBuild::textColor();
    // The text is 660 wide on the 700-wide panel, so a centred line keeps 20 units clear at each
    // side.
    toast->textInform = UiBuild::label("Text", root, "", {TOAST_SIZE.x - 40.f, TOAST_SIZE.y}, {0, 0}, style);
    toast->canvasGroup = root->addComponent<engine::CanvasGroup>();
    // A toast can lie over the playing field and the buttons, so the group lets taps through, as
    // does the panel image above.
    toast->canvasGroup->setBlocksRaycasts(false);
    return root;
}

// The list item is built without a survivor: a placeholder icon, an invisible hit marker and two
// hidden marks. ILvPlayerShortcut::setPlayer fills it in afterwards. Only the back image is left
// to take taps; the layers above it give theirs up.
engine::GameObject* playerShortcut(engine::GameObject* parent) {
    engine::GameObject* root = UiBuild::element("PlayerShortcut", parent, SHORTCUT_SIZE);
    engine::Image* back = UiBuild::image(root, HudTexts::SPRITE_SHORTCUT_BACK);
    // The button goes on before ILvPlayerShortcut, whose awake looks for it on this same object
    // and adds no click handler if it finds none.
    auto* button = root->addComponent<engine::Button>();
    button->setTargetGraphic(back);
    auto* item = root->addComponent<ILvPlayerShortcut>();
    engine::GameObject* icon = UiBuild::element("Icon", root, {80.f, 80.f});
    item->iconPlayer = UiBuild::image(icon, "Icons/Survivor/0", engine::Color::white(), false);
    item->iconPlayer->setRaycastTarget(false);
    engine::GameObject* hit = UiBuild::stretched("HitMarker", root);
    // Alpha 0 hides the frame while its object stays active; the blink fades this alpha up and
    // down.
    item->hitMarker = UiBuild::image(hit, HudTexts::SPRITE_SHORTCUT_HIT, engine::Color{1.f, 1.f, 1.f, 0.f});
    item->hitMarker->setRaycastTarget(false);
    engine::GameObject* killed = UiBuild::stretched("KilledMarker", root);
    UiBuild::image(killed, HudTexts::SPRITE_SHORTCUT_KILLED)->setRaycastTarget(false);
    UiBuild::LabelStyle cross;
    cross.size = 72;
    cross.bold = true;
    cross.color = engine::Palette::get("danger");
    UiBuild::label("Cross", killed, std::string(HudTexts::CAPTION_KILLED), SHORTCUT_SIZE, {0, 0}, cross);
    // The cross is a child of the killed marker, so one setActive shows or hides the veil and the
    // cross together.
    killed->setActive(false);
    item->killedMarker = killed;
    // Anchored at the middle of the lower edge and raised by 4 units, so the tag covers the foot
    // of the icon and not the face.
    engine::GameObject* mark = UiBuild::element("MainPlayerMarker", root, {64.f, 30.f}, {0.f, 4.f}, {0.5f, 0.f});
    UiBuild::image(mark, HudTexts::SPRITE_SHORTCUT_MAIN)->setRaycastTarget(false);
    UiBuild::LabelStyle you;
    you.size = 22;
    you.bold = true;
    you.color = engine::Palette::get("textDark");
    UiBuild::label("Text", mark, std::string(HudTexts::CAPTION_MAIN_PLAYER), {64.f, 30.f}, {0, 0}, you);
    mark->setActive(false);
    item->mainPlayerMarker = mark;
    return root;
}

// The counter's panel, icon at its left end and the number beside it.
template <class Counter>
Counter* counter(engine::GameObject* parent, const std::string& name, engine::Vector2 pos, engine::Vector2 anchor,
                 std::string_view iconSprite, std::string_view flyTemplate) {
    // The component is given only the path of its flying icon, so the template must be registered
    // before the first collecting effect asks for it. Repeated calls cost nothing.
    registerAll();
    engine::GameObject* root = UiBuild::element(name, parent, COUNTER_SIZE, pos, anchor);
    engine::Image* back = UiBuild::image(root, HudTexts::SPRITE_PANEL);
    auto* button = root->addComponent<engine::Button>();
    button->setTargetGraphic(back);
    // With the sizes above, x is -150 + 42 + 8 = -100: the 84-wide icon spans -142 to -58, 8 units
    // inside the panel's left edge.
    engine::GameObject* icon =
        UiBuild::element("Icon", root, COUNTER_ICON_SIZE, {-COUNTER_SIZE.x / 2.f + COUNTER_ICON_SIZE.x / 2.f + 8.f, 0});
    UiBuild::image(icon, iconSprite, engine::Color::white(), false)->setRaycastTarget(false);
    UiBuild::LabelStyle style;
    style.size = 44;
    style.bold = true;
    style.color = UiBuild::textColor();
    // The number takes the rest of the panel: 300 - 84 - 24 = 192 wide, centred at 42 + 4 = 46, so
    // it spans -50 to 142. That leaves 8 units to the icon and 8 to the right edge; a larger icon
    // moves and narrows it by itself.
    engine::Text* text = UiBuild::label("Value", root, "", {COUNTER_SIZE.x - COUNTER_ICON_SIZE.x - 24.f, 80.f},
                                        {COUNTER_ICON_SIZE.x / 2.f + 4.f, 0}, style);
    auto* c = root->addComponent<Counter>();
    c->textValueUI = text;
    c->iconCoin = icon->transform();
    // Must be one of the paths registerAll registers. It is copied into a string the component
    // owns.
    c->itemTransitionTemplate = std::string(flyTemplate);
    c->fxRadius = FX_RADIUS;
    return c;
}

// A round button: the root takes the taps, its face child draws the button, the cooldown veil (a
// radial fill over it) and the caption.
template <class Prop>
Prop* prop(engine::GameObject* parent, const std::string& name, engine::Vector2 pos, engine::Vector2 anchor,
           std::string_view sprite, std::string_view caption) {
    engine::GameObject* root = UiBuild::element(name, parent, PROP_SIZE, pos, anchor);
    // The face must stay the root's first child: buildPropShield and buildPropStun fetch it with
    // getChild(0).
    engine::GameObject* face = UiBuild::stretched("Face", root);
    engine::Image* back = UiBuild::image(face, sprite, engine::Color::white(), false);
    auto* button = root->addComponent<engine::Button>();
    button->setTargetGraphic(back);
    engine::GameObject* veil = UiBuild::stretched("Cooldown", face);
    engine::Image* fill = UiBuild::image(veil, HudTexts::SPRITE_PROP_COOLDOWN, engine::Color::white(), false);
    fill->setType(engine::Image::Type::Filled);
    fill->setFillMethod(engine::Image::FillMethod::Radial360);
    // A fill of 0 draws no veil, so the button looks ready until its component raises the amount.
    fill->setFillAmount(0.f);
    // The veil covers the whole face and would otherwise catch the taps meant for the button.
    fill->setRaycastTarget(false);
    UiBuild::LabelStyle style;
    style.size = CAPTION_SIZE;
    style.bold = true;
    style.color = UiBuild::textColor();
    UiBuild::label("Caption", face, std::string(caption), {PROP_SIZE.x, 44.f}, {0, 0}, style);
    auto* p = root->addComponent<Prop>();
    p->cooldownFill = fill;
    return p;
}

}  // namespace

// The body runs once per process. The flag is set before the registrations, so a call made from
// inside one of them returns at once instead of recursing.
void registerAll() {
    static bool done = false;
    if (done) return;
    done = true;
    UiNoviceGuide::registerTemplate();
    engine::Resources::registerTemplate(std::string(HudTexts::PATH_INFORM_TOAST), informToast);
    engine::Resources::registerTemplate(std::string(HudTexts::PATH_PLAYER_SHORTCUT), playerShortcut);
    // Each path is paired with the sprite its counter shows, so the icons that fly in look like
    // the one they land on. A change to one of these pairs needs the same change in the matching
    // counter builder.
    registerFlyingIcon(HudTexts::PATH_FLY_GOLD, HudTexts::SPRITE_ICON_GOLD);
    registerFlyingIcon(HudTexts::PATH_FLY_ENERGY, HudTexts::SPRITE_ICON_ENERGY);
    registerFlyingIcon(HudTexts::PATH_FLY_BOSS_PIECE, HudTexts::SPRITE_ICON_BOSS_PIECE);
}

UiDirectorIngameGold* buildGoldCounter(engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 anchor) {
    return counter<UiDirectorIngameGold>(parent, "IngameGold", pos, anchor, HudTexts::SPRITE_ICON_GOLD,
                                         HudTexts::PATH_FLY_GOLD);
}

UiDirectorIngameEnergy* buildEnergyCounter(engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 anchor) {
    return counter<UiDirectorIngameEnergy>(parent, "IngameEnergy", pos, anchor, HudTexts::SPRITE_ICON_ENERGY,
                                           HudTexts::PATH_FLY_ENERGY);
}

UiDirectorBossPiece* buildBossPieceCounter(engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 anchor) {
    return counter<UiDirectorBossPiece>(parent, "BossPiece", pos, anchor, HudTexts::SPRITE_ICON_BOSS_PIECE,
                                        HudTexts::PATH_FLY_BOSS_PIECE);
}

UiDirectorPropRepair* buildPropRepair(engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 anchor) {
    return prop<UiDirectorPropRepair>(parent, "PropRepair", pos, anchor, HudTexts::SPRITE_PROP_REPAIR,
                                      HudTexts::CAPTION_REPAIR);
}

UiDirectorPropShield* buildPropShield(engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 anchor) {
    UiDirectorPropShield* shield = prop<UiDirectorPropShield>(parent, "PropShield", pos, anchor,
                                                              HudTexts::SPRITE_PROP_SHIELD, HudTexts::CAPTION_SHIELD);
    // The shield is paid for with an ad: say so on the button.
    engine::GameObject* face = shield->transform()->getChild(0)->gameObject();
    // The mark hangs on the face's corner, anchor {1, 1}, as a child of the face, so it is shown
    // and hidden together with the button's picture.
    engine::GameObject* mark = UiBuild::element("AdMark", face, {64.f, 40.f}, {0.f, 0.f}, {1.f, 1.f});
    UiBuild::image(mark, HudTexts::SPRITE_AD_MARK)->setRaycastTarget(false);
    UiBuild::LabelStyle ad;
    ad.size = 24;
    ad.bold = true;
    UiBuild::label("Text", mark, std::string(HudTexts::CAPTION_AD), {64.f, 40.f}, {0, 0}, ad);
    return shield;
}

UiDirectorPropStun* buildPropStun(engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 anchor) {
    UiDirectorPropStun* stun =
        prop<UiDirectorPropStun>(parent, "PropStun", pos, anchor, HudTexts::SPRITE_PROP_STUN, HudTexts::CAPTION_STUN);
    // Nothing shows until the survivors exist and the buff is known.
    engine::GameObject* face = stun->transform()->getChild(0)->gameObject();
    // Only the face is hidden. The root stays active, so the component on it can keep running and
    // show its content later; a deactivated root would silence the component too.
    stun->content = face;
    face->setActive(false);
    return stun;
}

}  // namespace HudTemplates
