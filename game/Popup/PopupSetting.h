#pragma once
// The settings window: music, sound effects and vibration switches, the version, the current
// language (its button opens the language window). Only the languages the game offers are ever
// looked up: a stored code outside that list shows the first language's flag, never a path made
// from the stored text.
#include <string>
#include <string_view>

#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/UI/Popup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PopupSetting : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupSetting";
    static constexpr std::string_view VERSION_PREFIX = "Version ";
    static constexpr std::string_view ACTION_MUSIC = "PopupSetting.onClickButtonMusic";
    static constexpr std::string_view ACTION_SOUND = "PopupSetting.onClickButtonSound";
    static constexpr std::string_view ACTION_VIBRATION = "PopupSetting.onClickButtonVibration";
    static constexpr std::string_view ACTION_LANGUAGE = "PopupSetting.onClickButtonLanguage";
    static constexpr std::string_view ACTION_POLICY = "PopupSetting.onClickButtonPolicy";

    // The application's version, as the build names it.
    static std::string applicationVersion();
    // The flag of an offered language; the first language's for any other code.
    static std::string flagSpriteOf(const std::string& code);

    engine::Ref<ItemNode> nodeMusic;
    engine::Ref<ItemNode> nodeSound;
    engine::Ref<ItemNode> nodeVibration;
    engine::Ref<engine::Text> textVersion;  // may be absent
    engine::Ref<engine::Image> flagCurrentLang;
    engine::Ref<engine::Text> textCurrentLang;

    void updateUi();
    void refreshLanguage();
    void onClickButtonMusic();
    void onClickButtonSound();
    void onClickButtonVibration();
    void onClickButtonLanguage();
    void onClickButtonPolicy() {}

    void onEnable() override;
    static void registerTemplate();
    const char* typeName() const override { return "PopupSetting"; }
};
