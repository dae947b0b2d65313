/*
 * Switches music, sound and vibration, and leaves the pause either to the home scene or back into
 * the run. The switches write to GameSetting and then draw what it holds, so the setting decides
 * the look. Home, Resume and the back key share the leaving_ flag, so only the first of them acts.
 * Resuming goes through the session's last game mode to the controller of the run.
 */
#include "Popup/PopupGamePause.h"

#include "Helper/Device.h"
#include "Helper/GameSetting.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/ModeControllers.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "Popup/PausableRun.h"
#include "Popup/PopupKit.h"

// Each switch is drawn from the stored setting; a volume counts as on at any level above 0.
void PopupGamePause::setupUI() {
    if (ItemNode* n = nodeMusic.get()) n->setPositive(GameSetting::music() > 0);
    if (ItemNode* n = nodeSound.get()) n->setPositive(GameSetting::soundFx() > 0);
    if (ItemNode* n = nodeVibration.get()) n->setPositive(GameSetting::isVibrationEnabled());
}

void PopupGamePause::onClickButtonMusic() {
    // Only an exact 0 turns the music on, and always at full volume. A level of 0.4 goes to 0 and
    // the next tap gives 1; the old level is not kept.
    GameSetting::setMusicVolume(GameSetting::music() == 0 ? 1.f : 0.f);
    if (ItemNode* n = nodeMusic.get()) n->setPositive(GameSetting::music() > 0);
    // Sent after the new volume is stored, so a listener that reads the setting gets the new
    // value.
    EventManager::TriggerEvent(UpdateMusicVolumeEvent{});
}

void PopupGamePause::onClickButtonSound() {
    GameSetting::setSoundFxVolume(GameSetting::soundFx() == 0 ? 1.f : 0.f);
    if (ItemNode* n = nodeSound.get()) n->setPositive(GameSetting::soundFx() > 0);
    EventManager::TriggerEvent(UpdateSoundFxVolumeEvent{});
}

// Unlike the two volumes, this switch sends no event.
void PopupGamePause::onClickButtonVibration() {
    GameSetting::setVibration(!GameSetting::isVibrationEnabled());
    if (ItemNode* n = nodeVibration.get()) n->setPositive(GameSetting::isVibrationEnabled());
}

void PopupGamePause::onClickButtonHome() {
    if (leaving_) return;
    // Set before closing and not cleared in these handlers, so a second tap, or Resume after Home,
    // does nothing.
    leaving_ = true;
    Close();
    Device::setScreenOrientation(engine::ScreenOrientation::Portrait);
    // The run is not resumed on this way out; the window closes, the screen goes to portrait and
    // the scene changes.
    SceneHelper::performSceneTransition(SceneHelper::SCENE_HOME, HOME_FADE_IN, HOME_STAY, HOME_FADE_OUT);
}

void PopupGamePause::onClickButtonResume() {
    if (leaving_) return;
    leaving_ = true;
    // The run is resumed from the callback given to Close, not straight from the tap. The callback
    // captures nothing, so it does not need the window to be still there.
    Close([] { resumeLastGameMode(); });
}

// The back key counts as Resume and is reported as handled, even when the window is already
// leaving.
bool PopupGamePause::onBackPress() {
    onClickButtonResume();
    return true;
}

void PopupGamePause::resumeLastGameMode() {
    const SessionRecorder* session = SessionRecorder::instance().get();
    // Without a session there is no mode to look up, and nothing is resumed.
    if (!session) return;
    ControlledMode mode = ControlledMode::TowerDefense;
    switch (session->lastGameMode()) {
        case GameplayType::TowerDefense: mode = ControlledMode::TowerDefense; break;
        case GameplayType::Survivor: mode = ControlledMode::Survivor; break;
        // Any other mode has no run to resume here. The starting value of mode is therefore never
        // used as a fallback.
        default: return;
    }
    if (PausableRun* run = ModeControllers::getAs<PausableRun>(mode)) run->resumeGame();
}

// ---- Template ----

namespace {

constexpr engine::Vector2 kPanel{860, 1080};

// A labelled switch: the label on the left, the on and off looks of its node on the right.
ItemNode* toggleRow(engine::GameObject* root, const std::string& name, const std::string& label, float y, std::string_view action) {
    engine::GameObject* row = UiBuild::element(name, root, {720, 130}, {0, y});
    UiBuild::image(row, "UI/PanelLight");
    PopupKit::staticText("Label", row, label, {400, 100}, {-140, 0}, 46, UiBuild::textColor(), true);
    ButtonText* toggle = PopupKit::button("Button", row, "UI/Toggle/Off", "", {150, 80}, {240, 0}, action);
    ItemNode* node = toggle->gameObject()->addComponent<ItemNode>();
    // Index 0 is the on look with the knob at +35, index 1 the off look with the knob at -35. They
    // become the node's positive and negative sides, which setPositive chooses between. The looks
    // are not raycast targets, so the tap goes to the button beneath.
    const char* looks[2] = {"On", "Off"};
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* look = UiBuild::element(looks[i], toggle->gameObject(), {150, 80});
        UiBuild::image(look, i == 0 ? "UI/Toggle/On" : "UI/Toggle/Off")->setRaycastTarget(false);
        PopupKit::picture("Knob", look, "UI/Circle", {64, 64}, {i == 0 ? 35.f : -35.f, 0});
        (i == 0 ? node->itemPositive : node->itemNegative) = look;
    }
    return node;
}

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::windowRoot<PopupGamePause>(parent, kPanel, &root);
    // Placed from the panel size: 1080 / 2 - 90 puts the title at 450, with a width of 860 - 120 =
    // 740.
    PopupKit::title(root, PopupKit::localizedOr("pause_title", "Paused"), kPanel.y / 2 - 90, kPanel.x - 120);
    window->nodeMusic = toggleRow(root, "RowMusic", "Music", 300, PopupGamePause::ACTION_MUSIC);
    window->nodeSound = toggleRow(root, "RowSound", "Sound", 150, PopupGamePause::ACTION_SOUND);
    window->nodeVibration = toggleRow(root, "RowVibration", "Vibration", 0, PopupGamePause::ACTION_VIBRATION);
    PopupKit::button("ButtonHome", root, "UI/ButtonRed", "Home", {320, 130}, {-190, -300}, PopupGamePause::ACTION_HOME);
    PopupKit::button("ButtonResume", root, "UI/ButtonGreen", "Resume", {320, 130}, {190, -300}, PopupGamePause::ACTION_RESUME);
    return root;
}

}  // namespace

void PopupGamePause::registerTemplate() {
    // Everything below is done once, however often this is called.
    if (!firstCall<&PopupGamePause::registerTemplate>()) return;
    PopupKit::registerWindow<PopupGamePause>(build);
    PopupKit::registerClick<PopupGamePause, &PopupGamePause::onClickButtonMusic>(ACTION_MUSIC);
    PopupKit::registerClick<PopupGamePause, &PopupGamePause::onClickButtonSound>(ACTION_SOUND);
    PopupKit::registerClick<PopupGamePause, &PopupGamePause::onClickButtonVibration>(ACTION_VIBRATION);
    PopupKit::registerClick<PopupGamePause, &PopupGamePause::onClickButtonHome>(ACTION_HOME);
    PopupKit::registerClick<PopupGamePause, &PopupGamePause::onClickButtonResume>(ACTION_RESUME);
}
