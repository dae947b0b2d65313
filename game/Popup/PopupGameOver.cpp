/*
 * Builds the game-over window with its coin amount and two buttons, and registers it so that show
 * can place a copy.
 */
#include "Popup/PopupGameOver.h"

#include "Helper/Device.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Popup/PopupBanners.h"
#include "Popup/PopupKit.h"
#include "Popup/RewardIcon.h"
#include "engine/tween/Tween.h"

namespace {

engine::GameObject* buildGameOver(engine::GameObject* parent) {
    constexpr engine::Vector2 panel{860, 900};
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::windowRoot<PopupGameOver>(parent, panel, &root);
    PopupKit::title(root, "Game over", 360, 780);
    RewardIcon::picture("IconCoin", root, PackageRewardType::Gold, {140, 140}, {-90, 120});
    // Starts at "0" and is kept in a window field, so the amount can be set after the window is
    // built.
    window->coinRewardAmount = PopupKit::text("CoinRewardAmount", root, "0", {240, 100}, {80, 120}, 60, UiBuild::titleColor(), true);
    PopupKit::button("ButtonHome", root, "UI/ButtonGrey", "Home", {330, 130}, {-190, -250}, PopupGameOver::ACTION_HOME);
    PopupKit::button("ButtonRestart", root, "UI/ButtonGreen", "Restart", {330, 130}, {190, -250}, PopupGameOver::ACTION_RESTART);
    // A fully transparent layer stretched over the whole window. It is added after the buttons so
    // that it lies above them, and starts inactive so that it does not cover them.
    engine::GameObject* locked = UiBuild::stretched("TouchLocked", root);
    UiBuild::image(locked, "UI/White", engine::Color{0, 0, 0, 0});
    locked->setActive(false);
    window->touchLocked = locked;
    return root;
}

}  // namespace

PopupGameOver* PopupGameOver::show() { return PopupKit::placeWindow<PopupGameOver>(); }

void PopupGameOver::registerTemplate() {
    // Registers the builder and both actions on the first call only.
    if (!firstCall<&PopupGameOver::registerTemplate>()) return;
    PopupKit::registerWindow<PopupGameOver>(buildGameOver);
    PopupKit::registerClick<PopupGameOver, &PopupGameOver::onClickButtonHome>(ACTION_HOME);
    PopupKit::registerClick<PopupGameOver, &PopupGameOver::onClickButtonRestart>(ACTION_RESTART);
}
