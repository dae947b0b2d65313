/*
 * Builds and runs two small windows: a game-over panel and a status banner that slides across the
 * screen. Each template is registered once through PopupKit, and its builder creates the objects
 * and hands the window the parts that change later. The panel's buttons reach their handlers by
 * action name, so building and registering must use the same names. The banner needs no tap to go
 * away: setting its status fills the text and starts two tween sequences side by side, one for the
 * movement and one for the second sound and the close.
 */
#include "Popup/PopupBanners.h"

#include "Helper/Device.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Popup/PopupKit.h"
#include "Popup/RewardIcon.h"
#include "engine/tween/Tween.h"

namespace {

// Stays silent when there is no sound manager, so the tweens can use it as a plain callback.
void swish() {
    if (SoundManager* sound = SoundManager::instance().get()) sound->playBannerSwish();
}

}  // namespace

// ---- Game over ----

PopupGameOver* PopupGameOver::show() { return PopupKit::placeWindow<PopupGameOver>(); }

// ---- Status banner ----

PopupPuzzleTargetStatus* PopupPuzzleTargetStatus::show(const std::string& status) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    return canvas ? static_cast<PopupPuzzleTargetStatus*>(canvas->showPopupPuzzleTargetStatus(status)) : nullptr;
}

void PopupPuzzleTargetStatus::setStatus(const std::string& status) {
    PopupKit::setText(textStatus, status);
    doAnimation();
}

// Enters from above, settles at local y 0 and leaves below. With an adaptive height of 1920 the
// banner starts at 960 + OFFSET and ends at -960 - OFFSET; only y changes, x and z are kept.
void PopupPuzzleTargetStatus::doAnimation() {
    engine::Transform* banner = container.get();
    if (!banner) return;
    const float h = Device::adaptiveHeight;
    engine::Vector3 p = banner->localPosition();
    banner->setLocalPosition({p.x, h / 2 + OFFSET, p.z});
    engine::Tween::sequence()
        .appendInterval(WAIT_BEFORE)
        .appendCallback(swish)
        .append(engine::Tween::localMoveY(banner, 0, MOVE_SECONDS).setEase(engine::Ease::OutExpo))
        .append(engine::Tween::localMoveY(banner, -(h / 2) - OFFSET, MOVE_SECONDS).setEase(engine::Ease::InExpo))
        .setUpdate(true)
        .setLink(gameObject());
    // The waits run beside the leaving move: the second swish and the close.
    engine::Ref<PopupPuzzleTargetStatus> self(this);
    // This sequence starts together with the one above, so its first wait repeats that one's
    // timing. The second swish sounds HOLD_SECONDS after the leaving move has begun, and the
    // window closes LEAVE_SECONDS later. A change to the waits or moves above must be carried into
    // this sum.
    engine::Tween::sequence()
        .appendInterval(WAIT_BEFORE + MOVE_SECONDS + HOLD_SECONDS)
        .appendCallback(swish)
        .appendInterval(LEAVE_SECONDS)
        .appendCallback([self] {
            // The reference is checked again here because the window can be gone by the time the
            // waits are over.
            if (PopupPuzzleTargetStatus* window = self.get()) window->Close();
        })
        .setUpdate(true)
        .setLink(gameObject());
}

// ---- Templates ----

namespace {

engine::GameObject* buildGameOver(engine::GameObject* parent) {
    constexpr engine::Vector2 panel{860, 900};
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::windowRoot<PopupGameOver>(parent, panel, &root);
    PopupKit::title(root, "Game over", 360, 780);
    RewardIcon::picture("IconCoin", root, PackageRewardType::Gold, {140, 140}, {-90, 120});
    window->coinRewardAmount = PopupKit::text("CoinRewardAmount", root, "0", {240, 100}, {80, 120}, 60, UiBuild::titleColor(), true);
    PopupKit::button("ButtonHome", root, "UI/ButtonGrey", "Home", {330, 130}, {-190, -250}, PopupGameOver::ACTION_HOME);
    PopupKit::button("ButtonRestart", root, "UI/ButtonGreen", "Restart", {330, 130}, {190, -250}, PopupGameOver::ACTION_RESTART);
    // The lock is a fully transparent image stretched over the panel. It starts inactive so that
    // the two buttons can be tapped from the beginning.
    engine::GameObject* locked = UiBuild::stretched("TouchLocked", root);
    UiBuild::image(locked, "UI/White", engine::Color{0, 0, 0, 0});
    locked->setActive(false);
    window->touchLocked = locked;
    return root;
}

engine::GameObject* buildStatus(engine::GameObject* parent) {
    engine::GameObject* root = UiBuild::element(std::string(PopupPuzzleTargetStatus::TYPE_NAME), parent, {1080, 1920});
    root->addComponent<engine::CanvasGroup>();
    auto* window = root->addComponent<PopupPuzzleTargetStatus>();
    window->hasPrivateBackground = true;
    UiBuild::applyPopupRecord(window, PopupPuzzleTargetStatus::TYPE_NAME);
    // Only this inner container is moved by the tweens; the full-size root around it stays in
    // place.
    engine::GameObject* banner = UiBuild::element("Container", root, {1080, 220});
    UiBuild::image(banner, "Popup/Banner")->setRaycastTarget(false);
    window->container = banner->transform();
    window->textStatus = PopupKit::text("TextStatus", banner, "", {1000, 180}, {0, 0}, 64, UiBuild::titleColor(), true);
    return root;
}

}  // namespace

void PopupGameOver::registerTemplate() {
    if (!firstCall<&PopupGameOver::registerTemplate>()) return;
    PopupKit::registerWindow<PopupGameOver>(buildGameOver);
    PopupKit::registerClick<PopupGameOver, &PopupGameOver::onClickButtonHome>(ACTION_HOME);
    PopupKit::registerClick<PopupGameOver, &PopupGameOver::onClickButtonRestart>(ACTION_RESTART);
}

void PopupPuzzleTargetStatus::registerTemplate() {
    if (!firstCall<&PopupPuzzleTargetStatus::registerTemplate>()) return;
    PopupKit::registerWindow<PopupPuzzleTargetStatus>(buildStatus);
}
