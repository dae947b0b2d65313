#pragma once
// The fixed texts of the UI framework: window ids, template paths, animator state names, object
// names and the texts the framework writes itself. Each is defined here once.
#include <string_view>

namespace UiConstants {

// The namespace that qualifies window class names in the popup cache ("Vessim.PopupSetting");
// template paths use the short name.
inline constexpr std::string_view CLASS_NAMESPACE = "Vessim";

// Custom ids of the windows opened as a plain Popup or Dialog: each is both the cache key and the
// template's name in the popup folder.
inline constexpr std::string_view ID_LOADING_BLOCKER = "PopupLoadingBlocker";
inline constexpr std::string_view ID_BOSS_INCOMING = "PopupBossIncoming";
inline constexpr std::string_view ID_DIALOG_ONE_BUTTON = "DialogOneButton";
inline constexpr std::string_view ID_DIALOG_TWO_BUTTON = "DialogTwoButton";
inline constexpr std::string_view ID_DIALOG_CONFIRM_AD_BOOSTER = "DialogConfirmAdBooster";
inline constexpr std::string_view ID_DIALOG_BUY_PRIVILEGE_MONTHLY_PASS = "DialogBuyPrivilegeMonthlyPass";
inline constexpr std::string_view ID_DIALOG_BUY_VALUE_MONTHLY_PASS = "DialogBuyValueMonthlyPass";

// The texts of the ad-booster confirmation (its content comes from the caller).
inline constexpr std::string_view AD_BOOSTER_TITLE = "Boost";
inline constexpr std::string_view AD_BOOSTER_BUTTON_LEFT = "No thanks";
inline constexpr std::string_view AD_BOOSTER_BUTTON_RIGHT = "Watch ad";

// Templates of the canvases.
inline constexpr std::string_view PATH_CANVAS_GLOBAL = "UI/CanvasGlobal";
inline constexpr std::string_view PATH_CANVAS_LOCAL = "UI/CanvasLocal";

// Records of the window templates: flags, colours and template texts per template name.
inline constexpr std::string_view PATH_POPUP_SETTINGS = "ui/popups";
// Animator controllers of the windows.
inline constexpr std::string_view PATH_ANIMATOR_POPUP = "ui/anim/popup";
inline constexpr std::string_view PATH_ANIMATOR_BOSS_INCOMING = "ui/anim/boss_incoming";

// Animator states every animated window has, and the event a self-closing animation sends.
inline constexpr std::string_view STATE_OPEN = "Open";
inline constexpr std::string_view STATE_CLOSE = "Close";
inline constexpr std::string_view EVENT_CLOSE = "close";

// Object names the framework gives the objects it creates.
inline constexpr std::string_view NAME_POPUP_BACKGROUND = "PopupBackground";
inline constexpr std::string_view NAME_RAYCAST_BLOCKER = "RaycastBlocker";
inline constexpr std::string_view NAME_SCENE_TRANSITION = "SceneTransition";
inline constexpr std::string_view NAME_TOAST = "Toast";
inline constexpr std::string_view NAME_UI_CAMERA = "UICamera";
inline constexpr std::string_view NAME_CANVAS = "Canvas";

// The toast life of the template relays.
inline constexpr float TOAST_LIFE_DEFAULT = 1.5f;

// Names of the actions templates bind to button events.
inline constexpr std::string_view ACTION_POPUP_CLOSE = "Popup.Close";
inline constexpr std::string_view ACTION_DIALOG_LEFT = "Dialog.onClickButtonLeft";
inline constexpr std::string_view ACTION_DIALOG_RIGHT = "Dialog.onClickButtonRight";
inline constexpr std::string_view ACTION_TOAST_MESSENGER = "ToastMessenger.showToast";
inline constexpr std::string_view ACTION_TOAST_AGENT = "ToastAgent.show";
inline constexpr std::string_view ACTION_BUTTON_SETTING = "UiButtonSetting.onClick";
inline constexpr std::string_view ACTION_DIRECTOR_SETTING = "UiDirectorSetting.onClick";
inline constexpr std::string_view ACTION_DIRECTOR_SETTING_MUSIC_ON = "UiDirectorSetting.onClickSubMusicOn";
inline constexpr std::string_view ACTION_DIRECTOR_SETTING_MUSIC_OFF = "UiDirectorSetting.onClickSubMusicOff";
inline constexpr std::string_view ACTION_DIRECTOR_SETTING_HIDE_SUB = "UiDirectorSetting.onClickHideSub";

// Messages.
inline constexpr std::string_view LOG_NO_WINDOW_COMPONENT = "window template has no component of its class: ";
inline constexpr std::string_view LOG_SECOND_BACK_HANDLER = "a second BackPressHandler was ignored on ";
inline constexpr std::string_view LOG_BAD_POPUP_SETTINGS = "window settings: ";

}  // namespace UiConstants
