/*
 * Registers builders for floating numbers, badges and world bars under resource paths. A builder
 * receives a parent, creates a small object tree below it, wires the tree's parts into the
 * component that drives them and returns the root. Canvas feedback starts from a sized UiBuild
 * element, while world numbers and bars start from a plain game object with renderers as children.
 * registerAll has to run before these paths can be used as templates.
 */
#include "Game/Shared/FeedbackTemplates.h"

#include <string>

#include "Game/Shared/FeedbackTexts.h"
#include "Game/Shared/FloatCollectingText.h"
#include "Game/Shared/FloatDamage.h"
#include "Game/Shared/FloatingScore.h"
#include "Game/Shared/FxFloatingHp.h"
#include "Game/Shared/FxWowCombo.h"
#include "Game/Shared/HpBarNc.h"
#include "Kestrum/UI/ProgressBarNonCanvasSlicedTweening.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/AutoInactiveTimer.h"
#include "Kestrum/Utility/FirstCall.h"
#include "engine/anim/Animator.h"
#include "engine/render/Palette.h"
#include "engine/render/TextRenderer.h"

namespace FeedbackTemplates {
namespace {

void reg(std::string_view path, engine::TemplateBuilder builder) {
    engine::Resources::registerTemplate(std::string(path), std::move(builder));
}

// The label takes its size from the root, so the root must already have its own size. Its text
// starts empty and is left to the component that receives the pointer.
engine::Text* uiText(engine::GameObject* root, float size, engine::Color color) {
    UiBuild::LabelStyle style;
    style.size = size;
    style.bold = true;
    style.color = color;
    return UiBuild::label("Text", root, "", engine::RectTransform::of(root)->sizeDelta(), {0, 0}, style);
}

engine::GameObject* collecting(engine::GameObject* parent, std::string_view name, std::string_view colour) {
    engine::GameObject* root = UiBuild::element(std::string(name), parent, {260, 90});
    auto* text = root->addComponent<FloatCollectingText>();
    text->textAmount = uiText(root, 56, engine::Palette::get(colour));
    return root;
}

// A world number: the label is a child so that its rise does not move the point it was placed at.
engine::TextRenderer* worldLabel(engine::GameObject* root, float size, engine::Color color) {
    engine::GameObject* label = engine::GameObject::create("Label", root);
    auto* text = label->addComponent<engine::TextRenderer>();
    text->setFontSize(size);
    text->setColor(color);
    text->setSortingLayerName("Default");
    // Within one sorting layer, 100 draws above the bar parts, which use 50 to 52.
    text->setSortingOrder(100);
    return text;
}

// The common base of damage, heal and miss numbers: an animated root with a lifetime timer but
// nothing to see yet. The caller adds the label, and with it any component that writes to it.
engine::GameObject* rising(engine::GameObject* parent, std::string_view name) {
    engine::GameObject* root = engine::GameObject::create(std::string(name), parent);
    root->addComponent<engine::Animator>()->setController(std::string(PATH_ANIMATOR_FLOAT_DAMAGE));
    root->addComponent<AutoInactiveTimer>()->time = FLOAT_DAMAGE_LIFE;
    return root;
}

engine::GameObject* damage(engine::GameObject* parent, std::string_view name, std::string_view colour) {
    engine::GameObject* root = rising(parent, name);
    // The label is handed over empty, so FloatDamage needs its text set before a number can be
    // read.
    root->addComponent<FloatDamage>()->textAmount = worldLabel(root, 5, engine::Palette::get(colour));
    return root;
}

engine::GameObject* wow(engine::GameObject* parent, bool combo) {
    engine::GameObject* root = UiBuild::element(combo ? "FxWowCombo" : "FxWow", parent, {380, 150});
    // The effect component sits on the root, while the picture and the combo label hang below
    // ScaleRoot. The canvas group there covers both, so the effect can treat them as one.
    engine::GameObject* scaleRoot = UiBuild::element("ScaleRoot", root, {380, 150});
    UiBuild::image(scaleRoot, "UI/Float/Wow", engine::Color::white(), false)->setRaycastTarget(false);
    auto* group = scaleRoot->addComponent<engine::CanvasGroup>();
    // A badge is decoration and must not take touches meant for the controls beneath it.
    group->setBlocksRaycasts(false);
    FxWow* fx = nullptr;
    if (combo) {
        // The combo type is kept in its own pointer because the count label is not reachable
        // through the FxWow base used after the branch.
        auto* c = root->addComponent<FxWowCombo>();
        UiBuild::LabelStyle style;
        style.size = 64;
        style.bold = true;
        style.color = engine::Palette::get("danger");
        c->textComboCount = UiBuild::label("Combo", scaleRoot, "", {120, 100}, {170, 70}, style);
        fx = c;
    } else {
        fx = root->addComponent<FxWow>();
    }
    fx->scaleRoot = group;
    return root;
}

// A left-aligned world bar: frame, fill and (optionally) the trailing fill behind the fill.
engine::SpriteRenderer* barPart(engine::GameObject* root, const char* name, const char* sprite, float width,
                                float height, int order) {
    engine::GameObject* go = engine::GameObject::create(name, root);
    // Half the width to the left centres a left-aligned part on the root: a width of 1.2 runs from
    // -0.6 to 0.6. The left edge stays put when the size changes, so a bar shrinks from the right.
    go->transform()->setLocalPosition({-width / 2, 0, 0});
    auto* r = go->addComponent<engine::SpriteRenderer>();
    r->setSprite(sprite);
    r->setDrawMode(engine::SpriteDrawMode::Sliced);
    r->setSize({width, height});
    r->setSortingOrder(order);
    return r;
}

// Used both for the size of the parts and as the full width given to the bar components. The two
// must agree, or a full bar would not match its frame.
constexpr float kBarWidth = 1.2f, kBarHeight = 0.16f;

}  // namespace

void registerAll() {
    // The guard is keyed by this function's own address and comes before the first registration,
    // so a repeated call leaves the templates as they are.
    if (!firstCall<&registerAll>()) return;

    reg(PATH_COLLECTING_GOLD, [](engine::GameObject* p) { return collecting(p, "CollectingGold", "gold"); });
    reg(PATH_COLLECTING_ENERGY, [](engine::GameObject* p) { return collecting(p, "CollectingEnergy", "energy"); });
    reg(PATH_DAMAGE, [](engine::GameObject* p) { return damage(p, "FloatDamage", "text"); });
    reg(PATH_HEAL, [](engine::GameObject* p) { return damage(p, "FloatHeal", "heal"); });
    // Built on rising and not on damage, because the text is fixed here and needs no FloatDamage
    // to fill it in.
    reg(PATH_MISS, [](engine::GameObject* p) {
        engine::GameObject* root = rising(p, "FloatMiss");
        worldLabel(root, 4, engine::Palette::get("textDim"))->setText(std::string(FeedbackText::TEXT_MISS));
        return root;
    });
    reg(PATH_SCORE, [](engine::GameObject* p) {
        engine::GameObject* root = UiBuild::element("FloatingScore", p, {360, 100});
        root->addComponent<FloatingScore>()->textScore = uiText(root, 64, engine::Palette::get("selected"));
        return root;
    });
    reg(PATH_HP, [](engine::GameObject* p) {
        engine::GameObject* root = UiBuild::element("FloatingHp", p, {300, 90});
        root->addComponent<FxFloatingHp>()->textScore = uiText(root, 52, engine::Palette::get("heal"));
        return root;
    });
    reg(PATH_WOW, [](engine::GameObject* p) { return wow(p, false); });
    reg(PATH_WOW_COMBO, [](engine::GameObject* p) { return wow(p, true); });
    // Frame and fill only. The fill takes order 52, the same as in the progress bar, where 51
    // belongs to the trailing part.
    reg(PATH_HP_BAR, [](engine::GameObject* p) {
        engine::GameObject* root = engine::GameObject::create("HpBarNc", p);
        barPart(root, "Back", "World/Bar/Back", kBarWidth, kBarHeight, 50);
        auto* bar = root->addComponent<HpBarNc>();
        bar->barFill = barPart(root, "Fill", "World/Bar/Fill", kBarWidth, kBarHeight, 52);
        bar->maxWidth = kBarWidth;
        return root;
    });
    reg(PATH_PROGRESS_BAR, [](engine::GameObject* p) {
        engine::GameObject* root = engine::GameObject::create("ProgressBar", p);
        auto* bar = root->addComponent<ProgressBarNonCanvasSlicedTweening>();
        bar->background = barPart(root, "Back", "World/Bar/Back", kBarWidth, kBarHeight, 50);
        // Order 51 puts the trailing fill above the frame and below the fill, so it shows only
        // where it is longer than the fill.
        bar->tweeningFill = barPart(root, "Trailing", "World/Bar/Trailing", kBarWidth, kBarHeight, 51);
        bar->fill = barPart(root, "Fill", "World/Bar/Fill", kBarWidth, kBarHeight, 52);
        bar->width = kBarWidth;
        return root;
    });
}

}  // namespace FeedbackTemplates
