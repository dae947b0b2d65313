/*
 * Plays a story panel by panel and then starts a night game. The builder loads the panel records
 * and makes one UiStory per record, all inactive, in the order of listUiStory. After start shows
 * the first, each tap on Next hides the current panel, sends its picture towards the strip and,
 * once the tween ends, shows the next panel or the start button. currentIndex says which panel is
 * current, and moving_ blocks taps during the move.
 */
#include "Popup/PopupStory.h"

#include <nlohmann/json.hpp>

#include "Records/StageGameOption.h"
#include "Helper/GameMode.h"
#include "Helper/GameplayHelper.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "engine/render/Palette.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

// A key missing from the JSON keeps the field's default. The macro's functions are found through
// the namespace of the type, so this one stands outside the anonymous namespace and the one for
// StoryRecord inside it.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StoryPanelRecord, text, picture)

namespace {
struct StoryRecord {
    std::vector<StoryPanelRecord> panels;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StoryRecord, panels)
}  // namespace

void PopupStory::start() {
    if (!listUiStory.empty())
        if (UiStory* first = listUiStory[static_cast<size_t>(currentIndex)].get()) first->show();
}

// Ignores taps while a picture is moving and after the last panel, when currentIndex equals the
// number of panels.
void PopupStory::onClickButtonNextStory() {
    if (moving_ || currentIndex < 0 || currentIndex >= static_cast<int32_t>(listUiStory.size())) return;
    UiStory* panel = listUiStory[static_cast<size_t>(currentIndex)].get();
    if (!panel) return;
    // Set before the tween starts and cleared in done, so a quick second tap cannot advance the
    // story twice.
    moving_ = true;
    panel->hide();
    engine::Ref<PopupStory> self(this);
    const int32_t index = currentIndex;
    engine::Transform* picture = panel->image.get();
    engine::Transform* anchor = panel->anchorPoint.get();
    // Runs when the picture has arrived, long after this method has returned. It therefore
    // captures the window reference and the index by value and looks the panel up again.
    auto done = [self, index] {
        if (!self) return;
        if (index < static_cast<int32_t>(self->listUiStory.size()))
            if (UiStory* p = self->listUiStory[static_cast<size_t>(index)].get())
                if (engine::Transform* pic = p->image.get()) pic->setSiblingIndex(index);
        self->moving_ = false;
        // With three panels, finishing index 2 makes currentIndex 3, which is past the end, so the
        // start button appears instead of a panel.
        self->currentIndex = index + 1;
        if (self->currentIndex < static_cast<int32_t>(self->listUiStory.size())) {
            if (UiStory* next = self->listUiStory[static_cast<size_t>(self->currentIndex)].get()) next->show();
        } else if (engine::GameObject* start = self->buttonStart.get()) {
            start->setActive(true);
        }
    };
    // Without a picture or an anchor there is nothing to move. Finishing at once keeps the story
    // going; otherwise moving_ would stay true and block each further tap.
    if (!picture || !anchor) {
        done();
        return;
    }
    // The picture leaves its panel for the strip and keeps its world position, so it does not jump
    // before the tween begins.
    if (engine::Transform* strip = container.get()) picture->setParent(strip, true);
    // Speed based, so the time depends on the distance: 5 units at 2.5 units per second take two
    // seconds, after the delay. The link to the window's object ends the tween with the window.
    engine::Tween::moveY(picture, anchor->position().y, PICTURE_SPEED)
        .setSpeedBased()
        .setDelay(PICTURE_DELAY)
        .setLink(gameObject())
        .onComplete(done);
}

void PopupStory::onClickButtonStart() {
    // The button stays on screen while the window closes: one night is entered, not one per tap.
    if (starting_) return;
    starting_ = true;
    Close();
    // The hero is set explicitly, so this night does not depend on a hero selection.
    StageGameOption option;
    option.useCharacter = true;
    option.characterId = FIRST_HERO_ID;
    GameplayHelper::enterGame(GameMode::Night, 0, option);
}

std::vector<StoryPanelRecord> PopupStory::loadPanels() {
    // A record that loads but holds no panels also falls back to the built-in story, so the result
    // has at least one panel.
    if (auto record = ResourceLoader::load<StoryRecord>(PATH_PANELS); record && !record->panels.empty()) return record->panels;
    return {{"The citadel falls quiet when the sun goes down.", "Home/Story/1"},
            {"Then the reaper walks its halls, door to door.", "Home/Story/2"},
            {"Find a room, bar the door, and live until dawn.", "Home/Story/3"}};
}

// ---- template ------------------------------------------------------------------------------------

namespace {

// Builds the whole window, panels included, from the records read at that moment. Buttons and
// panels start inactive here and are switched on by the story's own steps.
engine::GameObject* buildWindow(engine::GameObject* parent) {
    const std::string id(PopupStory::TYPE_NAME);
    engine::GameObject* root = UiBuild::stretched(id, parent);
    UiBuild::image(root, "", engine::Palette::get("background"), false);
    root->addComponent<engine::CanvasGroup>();
    auto* window = root->addComponent<PopupStory>();
    UiBuild::applyPopupRecord(window, id);

    // The strip at the top where the pictures settle, one beside the other.
    engine::GameObject* strip = UiBuild::element("Container", root, {1080, 300}, {0, -200}, {0.5f, 1.f});
    window->container = strip->transform();

    const auto panels = PopupStory::loadPanels();
    // Splits 1000 units of the strip evenly. Three panels give a step of about 333 and anchors at
    // about -333, 0 and 333. The max keeps the division valid for an empty list.
    const float stripStep = 1000.f / static_cast<float>(std::max<size_t>(panels.size(), 1));
    // The click handlers hold references and test them, so a click that arrives after the window
    // is gone does nothing.
    engine::Ref<PopupStory> self(window);
    for (size_t i = 0; i < panels.size(); ++i) {
        engine::GameObject* panelGo = UiBuild::stretched("UiStory" + std::to_string(i + 1), root);
        auto* group = panelGo->addComponent<engine::CanvasGroup>();
        auto* panel = panelGo->addComponent<UiStory>();
        panel->canvasGroup = group;
        // A tap anywhere on the panel shows the whole text.
        auto* tapArea = UiBuild::image(panelGo, "", engine::Color(0, 0, 0, 0), false);
        (void)tapArea;
        // The transparent image above gives this button an area that can be hit.
        auto* tap = panelGo->addComponent<engine::Button>();
        engine::Ref<UiStory> panelRef(panel);
        tap->onClick().add([panelRef] {
            if (panelRef) panelRef->skipTextAnimation();
        });
        engine::GameObject* anchor = UiBuild::element("AnchorPoint", strip, {10, 10},
                                                      {-500.f + stripStep * (static_cast<float>(i) + 0.5f), 0});
        panel->anchorPoint = anchor->transform();
        engine::GameObject* picture = UiBuild::element("Image", panelGo, {stripStep - 20.f, 260}, {0, 250});
        // The picture lets taps through, so that a tap on it still reaches the panel's button.
        UiBuild::image(picture, panels[i].picture)->setRaycastTarget(false);
        panel->image = picture->transform();

        UiBuild::LabelStyle style;
        style.size = 50;
        engine::Text* text = UiBuild::label("Text", panelGo, panels[i].text, {900, 300}, {0, -150}, style);
        text->setWrapping(true);
        auto* typewriter = text->gameObject()->addComponent<engine::TypewriterText>();
        panel->text = typewriter;

        ButtonText* next = UiBuild::textButton("ButtonNext", panelGo, "UI/Button", "Next", {360, 130}, {0, -560});
        next->onClick().add([self] {
            if (self) self->onClickButtonNextStory();
        });
        next->gameObject()->setActive(false);
        panel->buttonNext = next->gameObject();
        panelGo->setActive(false);
        // The position in this list is the story order that currentIndex counts through.
        window->listUiStory.emplace_back(panel);
    }
    // Created after the panels and hidden until the last of them is done.
    ButtonText* start = UiBuild::textButton("ButtonStart", root, "UI/ButtonGreen", "Start", {460, 150}, {0, -560});
    start->onClick().add([self] {
        if (self) self->onClickButtonStart();
    });
    start->gameObject()->setActive(false);
    window->buttonStart = start->gameObject();
    return root;
}

}  // namespace

void PopupStory::registerTemplate() {
    // The key joins the popup folder and the type name. The story file is read when the window is
    // built, not here.
    engine::Resources::registerTemplate(ResourceLoader::join(ResourceLoader::FOLDER_POPUP, TYPE_NAME), buildWindow);
}
