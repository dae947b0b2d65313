/*
 * Builds the two guide cards and scrolls the stage lists as each card's button is pressed. The
 * night button runs onDragListStageNight and swaps the cards; the day button runs
 * onClickListStageDay, which scrolls the day list and schedules the close. Both steps reach the
 * lists through the shared UiStageDayNight instance and scroll nothing when it or the list is
 * absent.
 */
#include "Game/Home/Windows/PopupTutorialSelectStage.h"

#include "Game/Home/UiStageDayNight.h"
#include "Helper/StageHelper.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/TExtension.h"
#include "engine/ui/CanvasGroup.h"

// Asks for one past the selected night: a selecting index of 3 scrolls to content id 4.
void PopupTutorialSelectStage::onDragListStageNight() {
    if (UiStageDayNight* stages = UiStageDayNight::instance())
        if (ListviewPlayMode* night = stages->listOf(GameMode::Night))
            night->selectContentId(StageHelper::selectingNightIndex() + 1, true);
}

void PopupTutorialSelectStage::onClickListStageDay() {
    if (UiStageDayNight* stages = UiStageDayNight::instance())
        if (ListviewPlayMode* day = stages->listOf(GameMode::Day)) day->selectContentId(StageHelper::selectingDayIndex(), true);
    // The callback runs after a delay in which the window may be destroyed, so it holds a
    // reference that can be tested instead of a bare this.
    engine::Ref<PopupTutorialSelectStage> self(this);
    TExtension::invokeDelayed(this, CLOSE_DELAY, [self] {
        if (self) self->Close();
    });
}

// ---- template ------------------------------------------------------------------------------------

namespace {

// Two guide cards over the lobby: the first asks for a drag on the night list, the second for a
// tap on the day list; each card's button performs its step.
engine::GameObject* buildWindow(engine::GameObject* parent) {
    const std::string id(PopupTutorialSelectStage::TYPE_NAME);
    engine::GameObject* root = UiBuild::element(id, parent, {960, 420}, {0, -420});
    UiBuild::image(root, "UI/PanelDark");
    root->addComponent<engine::CanvasGroup>();
    auto* window = root->addComponent<PopupTutorialSelectStage>();
    const UiBuild::PopupRecord record = UiBuild::applyPopupRecord(window, id);
    UiBuild::LabelStyle style;
    style.size = 46;
    engine::Ref<PopupTutorialSelectStage> self(window);

    engine::GameObject* nightStep = UiBuild::element("StepNight", root, {960, 420});
    // The popup record's content replaces this default wording, and its text field does the same
    // for the day card.
    UiBuild::label("Text", nightStep, record.content.value_or("Swipe the night list to see the next night"), {880, 160},
                   {0, 90}, style)
        ->setWrapping(true);
    engine::GameObject* dayStep = UiBuild::element("StepDay", root, {960, 420});
    UiBuild::label("Text", dayStep, record.text.value_or("Tap the day list to pick your day"), {880, 160}, {0, 90}, style)
        ->setWrapping(true);
    // Only the night card shows at first; the swipe handler is what brings this one up.
    dayStep->setActive(false);
    engine::Ref<engine::GameObject> nightRef(nightStep), dayRef(dayStep);

    ButtonText* swipe = UiBuild::textButton("ButtonNight", nightStep, "UI/Button", "Swipe", {380, 120}, {0, -110});
    // The window is tested first because the handler calls into it; the two cards are then tested
    // one by one, so a missing card does not stop the other from switching.
    swipe->onClick().add([self, nightRef, dayRef] {
        if (!self) return;
        self->onDragListStageNight();
        if (nightRef) nightRef->setActive(false);
        if (dayRef) dayRef->setActive(true);
    });
    ButtonText* tap = UiBuild::textButton("ButtonDay", dayStep, "UI/ButtonOrange", "Tap", {380, 120}, {0, -110});
    tap->onClick().add([self] {
        if (self) self->onClickListStageDay();
    });
    return root;
}

}  // namespace

void PopupTutorialSelectStage::registerTemplate() {
    engine::Resources::registerTemplate(ResourceLoader::join(ResourceLoader::FOLDER_POPUP, TYPE_NAME), buildWindow);
}
