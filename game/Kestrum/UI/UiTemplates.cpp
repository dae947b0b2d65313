/*
 * Connects action names, which buttons fire as text, to methods on the windows and widgets that
 * own those buttons. registerAll runs the canvas, dialog and popup parts and then
 * registerUiActions, which pairs each name with a type and a call through registerOn. The target
 * is looked up at each firing, not at registration, so one entry serves whichever instances exist
 * at that moment.
 */
#include "Kestrum/UI/UiTemplates.h"

#include <string>

#include "Kestrum/UI/Dialog.h"
#include "Kestrum/UI/Popup.h"
#include "Kestrum/UI/ToastAgent.h"
#include "Kestrum/UI/ToastMessenger.h"
#include "Kestrum/UI/UiButtonSetting.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/UI/UiDirectorSetting.h"
#include "Kestrum/Utility/FirstCall.h"
#include "engine/ui/UiActions.h"

namespace UiTemplates {
namespace {

// An action that runs `call` on the nearest T at or above the object that fired it.
template <class T, class F>
void registerOn(std::string_view name, F call) {
    // The name is copied into a string of its own, and the call is captured by value because it
    // runs long after registerOn has returned.
    engine::UiActions::registerAction(std::string(name), [call](engine::GameObject* sender, const std::string& arg) {
        if (!sender) return;
        // With no T on the sender or its ancestors the action does nothing, so a button must sit
        // inside the object it controls.
        if (T* target = sender->getComponentInParent<T>()) call(*target, arg);
    });
}

}  // namespace

void registerAll() {
    // The guard is keyed to registerAll itself, so it does not cover a part that is called
    // directly.
    if (!firstCall<&registerAll>()) return;
    registerCanvasTemplates();
    registerDialogTemplates();
    registerPopupTemplates();
    registerUiActions();
}

void registerUiActions() {
    using namespace UiConstants;
    registerOn<Popup>(ACTION_POPUP_CLOSE, [](Popup& p, const std::string&) { p.Close(); });
    registerOn<Dialog>(ACTION_DIALOG_LEFT, [](Dialog& d, const std::string&) { d.onClickButtonLeft(); });
    registerOn<Dialog>(ACTION_DIALOG_RIGHT, [](Dialog& d, const std::string&) { d.onClickButtonRight(); });
    // The two toast actions pass the event's argument on as the message; the other actions here
    // ignore it.
    registerOn<ToastMessenger>(ACTION_TOAST_MESSENGER, [](ToastMessenger& t, const std::string& m) { t.showToast(m); });
    registerOn<ToastAgent>(ACTION_TOAST_AGENT, [](ToastAgent& t, const std::string& m) { t.show(m); });
    registerOn<UiButtonSetting>(ACTION_BUTTON_SETTING, [](UiButtonSetting& b, const std::string&) { b.onClick(); });
    registerOn<UiDirectorSetting>(ACTION_DIRECTOR_SETTING, [](UiDirectorSetting& d, const std::string&) { d.onClick(); });
    registerOn<UiDirectorSetting>(ACTION_DIRECTOR_SETTING_MUSIC_ON,
                                  [](UiDirectorSetting& d, const std::string&) { d.onClickSubMusicOn(); });
    registerOn<UiDirectorSetting>(ACTION_DIRECTOR_SETTING_MUSIC_OFF,
                                  [](UiDirectorSetting& d, const std::string&) { d.onClickSubMusicOff(); });
    registerOn<UiDirectorSetting>(ACTION_DIRECTOR_SETTING_HIDE_SUB,
                                  [](UiDirectorSetting& d, const std::string&) { d.onClickHideSub(); });
}

}  // namespace UiTemplates
