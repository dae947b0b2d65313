/*
 * Shows the player's settings and changes them at a tap. GameSetting and LanguageHelper hold the
 * values; the window keeps no copy and reads them again on each enable and after each change. A
 * switch handler writes the new value first and then sets its node from what was stored. The
 * language button opens another window and refreshes the flag and name when that one closes. The
 * template code at the end creates the rows whose nodes and labels these methods fill.
 */
#include "Popup/PopupSetting.h"

#include "Helper/GameSetting.h"
#include "Helper/LanguageHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Popup/PopupKit.h"
#include "engine/ui/LayoutGroup.h"

#ifndef VESSIM_VERSION
// Stands in only when the build defines no version of its own.
#define VESSIM_VERSION "1.0.0"
#endif


// ---- Settings window ----

std::string PopupSetting::applicationVersion() { return VESSIM_VERSION; }

// The path is made from the matching list entry and not from the argument, so an unknown code can
// never reach the file path. An empty language list gives an empty string, which also keeps
// front() from being called on it.
std::string PopupSetting::flagSpriteOf(const std::string& code) {
    const auto& languages = LanguageHelper::listLanguage();
    for (const LanguageInfo& info : languages)
        if (info.code == code) return ResourceLoader::join(ResourceLoader::FOLDER_FLAG, info.code);
    return languages.empty() ? std::string() : ResourceLoader::join(ResourceLoader::FOLDER_FLAG, languages.front().code);
}

// Refreshed on every enable and not just once, as the settings may have changed while the window
// was hidden.
void PopupSetting::onEnable() {
    Popup::onEnable();
    updateUi();
}

// Each widget is checked on its own, so a layout that lacks one still updates the others.
void PopupSetting::updateUi() {
    if (ItemNode* n = nodeMusic.get()) n->setPositive(GameSetting::music() > 0);
    if (ItemNode* n = nodeSound.get()) n->setPositive(GameSetting::soundFx() > 0);
    if (ItemNode* n = nodeVibration.get()) n->setPositive(GameSetting::isVibrationEnabled());
    PopupKit::setText(textVersion, std::string(VERSION_PREFIX) + applicationVersion());
    refreshLanguage();
}

// Kept apart from updateUi() so that closing the language window can refresh this part alone.
void PopupSetting::refreshLanguage() {
    if (engine::Image* image = flagCurrentLang.get()) image->setSprite(std::string_view(flagSpriteOf(LanguageHelper::currentLangCode())));
    PopupKit::setText(textCurrentLang, LanguageHelper::getCurrentLanguageName());
}

void PopupSetting::onClickButtonMusic() {
    // The switch knows only silent and full. A volume of 0.4 counts as on, so a tap makes it 0 and
    // the next tap makes it 1; the 0.4 is not restored.
    GameSetting::setMusicVolume(GameSetting::music() == 0 ? 1.f : 0.f);
    // Read back from the setting, so the switch shows what was actually stored. It must come after
    // the write above.
    if (ItemNode* n = nodeMusic.get()) n->setPositive(GameSetting::music() > 0);
}

void PopupSetting::onClickButtonSound() {
    GameSetting::setSoundFxVolume(GameSetting::soundFx() == 0 ? 1.f : 0.f);
    if (ItemNode* n = nodeSound.get()) n->setPositive(GameSetting::soundFx() > 0);
}

void PopupSetting::onClickButtonVibration() {
    GameSetting::setVibration(!GameSetting::isVibrationEnabled());
    if (ItemNode* n = nodeVibration.get()) n->setPositive(GameSetting::isVibrationEnabled());
}

void PopupSetting::onClickButtonLanguage() {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    Popup* languages = canvas ? canvas->showPopupSelectLanguage() : nullptr;
    // With no canvas or no window there is nothing to listen to, and the settings stay as they
    // are.
    if (!languages) return;
    engine::Ref<PopupSetting> self(this);
    // The choice is made in the other window, so its closing is the moment to read the language
    // again. The reference covers the case where this window is destroyed first.
    languages->setOnClosedListener([self] {
        if (PopupSetting* window = self.get()) window->refreshLanguage();
    });
}

// ---- Templates ----

namespace {

constexpr engine::Vector2 kSettingPanel{900, 1160};

// A labelled switch row: the label on the left, the on and off pictures of its node on the right.
ItemNode* switchRow(engine::GameObject* root, const std::string& name, const std::string& label, float y,
                    std::string_view action) {
    engine::GameObject* row = UiBuild::element(name, root, {780, 130}, {0, y});
    UiBuild::image(row, "UI/PanelLight");
    PopupKit::staticText("Label", row, label, {420, 100}, {-150, 0}, 46, UiBuild::textColor(), true);
    ButtonText* toggle = PopupKit::button("Button", row, "UI/Toggle/Off", "", {150, 80}, {270, 0}, action);
    // The on and off pictures lie over the button at its full size, and ItemNode shows one of
    // them. Neither catches taps, so the button below receives them in both states.
    engine::GameObject* on = UiBuild::element("On", toggle->gameObject(), {150, 80});
    UiBuild::image(on, "UI/Toggle/On")->setRaycastTarget(false);
    // The knob is 64 wide and shifted by 35, so its edge lies 67 from the centre of a track whose
    // half width is 75, leaving a margin of 8. The off knob mirrors this.
    PopupKit::picture("Knob", on, "UI/Circle", {64, 64}, {35, 0});
    engine::GameObject* off = UiBuild::element("Off", toggle->gameObject(), {150, 80});
    UiBuild::image(off, "UI/Toggle/Off")->setRaycastTarget(false);
    PopupKit::picture("Knob", off, "UI/Circle", {64, 64}, {-35, 0});
    auto* node = toggle->gameObject()->addComponent<ItemNode>();
    node->itemPositive = on;
    node->itemNegative = off;
    return node;
}

engine::GameObject* buildSetting(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<PopupSetting>(parent, kSettingPanel, "Settings", &root);
    // Rows are 130 high and set 150 apart, which leaves 20 between them; the language row
    // continues the same step at -150.
    window->nodeMusic = switchRow(root, "RowMusic", "Music", 300, PopupSetting::ACTION_MUSIC);
    window->nodeSound = switchRow(root, "RowSound", "Sound", 150, PopupSetting::ACTION_SOUND);
    window->nodeVibration = switchRow(root, "RowVibration", "Vibration", 0, PopupSetting::ACTION_VIBRATION);

    engine::GameObject* language = UiBuild::element("RowLanguage", root, {780, 130}, {0, -150});
    UiBuild::image(language, "UI/PanelLight");
    PopupKit::staticText("Label", language, "Language", {300, 100}, {-220, 0}, 46, UiBuild::textColor(), true);
    ButtonText* change = PopupKit::button("ButtonLanguage", language, "UI/Button", "", {380, 100}, {170, 0},
                                          PopupSetting::ACTION_LANGUAGE);
    // The English flag is a placeholder until updateUi() sets the current one; the empty name and
    // version labels are filled by the same call.
    window->flagCurrentLang = PopupKit::picture("FlagCurrentLang", change->gameObject(), "Icons/Flag/en", {90, 60}, {-130, 0});
    window->textCurrentLang =
        PopupKit::text("TextCurrentLang", change->gameObject(), "", {250, 90}, {50, 0}, 40, UiBuild::textColor(), true);

    PopupKit::button("ButtonPolicy", root, "UI/ButtonGrey", "Privacy policy", {460, 110}, {0, -320},
                     PopupSetting::ACTION_POLICY);
    window->textVersion = PopupKit::text("TextVersion", root, "", {700, 60}, {0, -450}, 34, UiBuild::textDimColor());
    return root;
}

}  // namespace

void PopupSetting::registerTemplate() {
    if (!firstCall<&PopupSetting::registerTemplate>()) return;
    PopupKit::registerWindow<PopupSetting>(buildSetting);
    PopupKit::registerClick<PopupSetting, &PopupSetting::onClickButtonMusic>(ACTION_MUSIC);
    PopupKit::registerClick<PopupSetting, &PopupSetting::onClickButtonSound>(ACTION_SOUND);
    PopupKit::registerClick<PopupSetting, &PopupSetting::onClickButtonVibration>(ACTION_VIBRATION);
    PopupKit::registerClick<PopupSetting, &PopupSetting::onClickButtonLanguage>(ACTION_LANGUAGE);
    PopupKit::registerClick<PopupSetting, &PopupSetting::onClickButtonPolicy>(ACTION_POLICY);
}
