#pragma once
// The pause window of the tower-defence and survivor-style runs. The run is paused by whoever
// opens it; the window switches music, sound effects and vibration, leaves the run for the home
// scene (abandoned: nothing is recorded or credited), or resumes the run of the mode being played.
// Closing it by the back key resumes too, or the run would stay paused with no window to end it.
#include <string_view>

#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/UI/Popup.h"

class PopupGamePause : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupGamePause";
    static constexpr std::string_view ACTION_MUSIC = "PopupGamePause.onClickButtonMusic";
    static constexpr std::string_view ACTION_SOUND = "PopupGamePause.onClickButtonSound";
    static constexpr std::string_view ACTION_VIBRATION = "PopupGamePause.onClickButtonVibration";
    static constexpr std::string_view ACTION_HOME = "PopupGamePause.onClickButtonHome";
    static constexpr std::string_view ACTION_RESUME = "PopupGamePause.onClickButtonResume";
    static constexpr float HOME_FADE_IN = 0.5f, HOME_STAY = 0.5f, HOME_FADE_OUT = 0.3f;

    engine::Ref<ItemNode> nodeMusic;
    engine::Ref<ItemNode> nodeSound;
    engine::Ref<ItemNode> nodeVibration;

    void setupUI();
    void onClickButtonMusic();
    void onClickButtonSound();
    void onClickButtonVibration();
    void onClickButtonHome();
    void onClickButtonResume();
    bool onBackPress() override;

    // Resumes the run of the mode the session is playing (its controller as a PausableRun); any
    // other mode resumes nothing.
    static void resumeLastGameMode();

    static void registerTemplate();
    const char* typeName() const override { return "PopupGamePause"; }

protected:
    void start() override { setupUI(); }

private:
    bool leaving_ = false;
};
