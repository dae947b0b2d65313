/*
 * Turns lists of text terms into tutorial overlays. Each mode's terms live in a static Overlay,
 * and registering one stores a builder under its resource path. When the template is instantiated,
 * the builder looks up the captions, makes a Step of each and passes them to build(), which
 * creates the receiver, the director and the hidden items the director plays in order.
 */
#include "App/TutorialTemplates.h"

#include "Game/Brakkan/TutorialSvvMeta.h"
#include "Game/TowerDefense/TutorialTdMeta.h"
#include "Game/Night/TutorialVessimMeta.h"
#include "Helper/LocalizationHelper.h"
#include "Kestrum/UI/TouchDownOneTime.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/UI/TutorialDirector.h"
#include "engine/core/Resources.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace TutorialTemplates {
namespace {

// Captions are looked up on each build, so they follow the language in use then and not the one at
// registration. The steps keep their defaults: a skip button, and no pause.
engine::GameObject* buildAuthored(const Overlay& overlay, engine::GameObject* parent) {
    std::vector<Step> steps;
    for (std::string_view term : overlay.stepTerms)
        steps.push_back({LocalizationHelper::getLocalizedText(term), STEP_DELAY});
    return build(parent, steps);
}

void registerOnce(const Overlay& overlay) {
    const std::string path(overlay.path);
    if (engine::Resources::hasTemplate(path)) return;
    // The stored builder outlives this call and keeps only this address, so an overlay passed in
    // must live as long as the template. The static objects below do; a temporary would leave it
    // dangling.
    const Overlay* o = &overlay;
    engine::Resources::registerTemplate(path, [o](engine::GameObject* parent) { return buildAuthored(*o, parent); });
}

}  // namespace

engine::GameObject* build(engine::GameObject* parent, const std::vector<Step>& steps) {
    engine::GameObject* root = UiBuild::stretched("Tutorial", parent);
    engine::GameObject* receiverGo = UiBuild::stretched("Receiver", root);
    engine::Image* shade = UiBuild::image(receiverGo, "UI/Tutorial/Shade", engine::Color::white(), false);
    auto* receiver = receiverGo->addComponent<TouchDownOneTime>();
    receiver->image = shade;
    // Taps are taken once the first caption has faded in.
    shade->setRaycastTarget(false);
    auto* director = root->addComponent<TutorialDirector>();
    director->touchReceiver = receiver;

    UiBuild::LabelStyle caption;
    caption.size = 46;
    caption.color = engine::Palette::get("textDark");  // the bubble is light
    UiBuild::LabelStyle hint = caption;
    hint.size = 34;
    hint.color = UiBuild::textDimColor();
    const std::string skipText = LocalizationHelper::getLocalizedText(TERM_SKIP);
    const std::string tapText = LocalizationHelper::getLocalizedText(TERM_TAP);
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        // Object names count from 1, so three steps give Step1 to Step3.
        engine::GameObject* go = UiBuild::element("Step" + std::to_string(i + 1), root, {920, 420}, {0, 120});
        UiBuild::image(go, "UI/Tutorial/Bubble")->setRaycastTarget(false);
        go->addComponent<engine::CanvasGroup>();
        if (!step.caption.empty()) UiBuild::label("Caption", go, step.caption, {840, 250}, {0, 50}, caption);
        UiBuild::label("TapHint", go, tapText, {560, 60}, {-150, -150}, hint);
        if (step.skip) UiBuild::textButton("ButtonSkip", go, "UI/ButtonGrey", skipText, {220, 90}, {320, -150}, 40);
        auto* item = go->addComponent<TutorialItem>();
        // The reset runs before the step's delay and pause are written, so those values are the
        // ones that stand.
        item->reset();
        item->delay = step.delay;
        item->pauseSerie = step.pause;
        go->setActive(false);
        director->tutorialItems.emplace_back(item);
    }
    return root;
}

const Overlay& night() {
    static const Overlay o{TutorialVessimMeta::RESOURCE_NAME,
                           {"tutorial_night_you", "tutorial_night_bed", "tutorial_night_door", "tutorial_night_gold"}};
    return o;
}

const Overlay& survivor() {
    static const Overlay o{TutorialSvvMeta::RESOURCE_NAME,
                           {"tutorial_svv_move", "tutorial_svv_skills", "tutorial_svv_food"}};
    return o;
}

const Overlay& towerDefense() {
    static const Overlay o{TutorialTdMeta::RESOURCE_NAME, {"tutorial_td_build", "tutorial_td_door", "tutorial_td_wave"}};
    return o;
}

// Registering creates no objects; only the overlay's static data is made, on first use.
void registerNight() { registerOnce(night()); }
void registerSurvivor() { registerOnce(survivor()); }
void registerTowerDefense() { registerOnce(towerDefense()); }

}  // namespace TutorialTemplates
