/*
 * Moves a status banner down across the screen on a fixed timeline and then closes its window.
 * show() opens it through the global canvas; setStatus() writes the text and starts two tween
 * sequences side by side, one for the movement and one for the second sound and the close.
 */
#include "Popup/PopupPuzzleTargetStatus.h"

#include "Helper/Device.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Popup/PopupBanners.h"
#include "Popup/PopupKit.h"
#include "Popup/RewardIcon.h"
#include "engine/tween/Tween.h"

namespace {

void swish() {
    if (SoundManager* sound = SoundManager::instance().get()) sound->playBannerSwish();
}

engine::GameObject* buildStatus(engine::GameObject* parent) {
    engine::GameObject* root = UiBuild::element(std::string(PopupPuzzleTargetStatus::TYPE_NAME), parent, {1080, 1920});
    root->addComponent<engine::CanvasGroup>();
    auto* window = root->addComponent<PopupPuzzleTargetStatus>();
    window->hasPrivateBackground = true;
    UiBuild::applyPopupRecord(window, PopupPuzzleTargetStatus::TYPE_NAME);
    engine::GameObject* banner = UiBuild::element("Container", root, {1080, 220});
    // The banner takes no raycasts, so it does not catch touches itself.
    UiBuild::image(banner, "Popup/Banner")->setRaycastTarget(false);
    window->container = banner->transform();
    window->textStatus = PopupKit::text("TextStatus", banner, "", {1000, 180}, {0, 0}, 64, UiBuild::titleColor(), true);
    return root;
}

}  // namespace

// The cast is unchecked: it relies on the canvas returning this window type or null.
PopupPuzzleTargetStatus* PopupPuzzleTargetStatus::show(const std::string& status) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    return canvas ? static_cast<PopupPuzzleTargetStatus*>(canvas->showPopupPuzzleTargetStatus(status)) : nullptr;
}

// Setting the text also starts the animation, and with it the countdown to closing.
void PopupPuzzleTargetStatus::setStatus(const std::string& status) {
    PopupKit::setText(textStatus, status);
    doAnimation();
}

// The banner starts OFFSET above the top edge and ends as far below the bottom one. With a height
// of 1920 it goes from y = 1260 through 0 to -1260. No pause separates the two moves: InExpo
// starts so slowly that the banner seems to rest in the middle.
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
    // Timed against the sequence above: the banner arrives at 1.5 s and leaves until 2.5 s. The
    // second swish comes at 0.5 + 1 + 0.7 = 2.2 s, when the leaving move picks up speed, and the
    // close 0.3 s later, as that move ends. Changing one duration means checking both sequences.
    engine::Tween::sequence()
        .appendInterval(WAIT_BEFORE + MOVE_SECONDS + HOLD_SECONDS)
        .appendCallback(swish)
        .appendInterval(LEAVE_SECONDS)
        .appendCallback([self] {
            if (PopupPuzzleTargetStatus* window = self.get()) window->Close();
        })
        .setUpdate(true)
        .setLink(gameObject());
}

void PopupPuzzleTargetStatus::registerTemplate() {
    if (!firstCall<&PopupPuzzleTargetStatus::registerTemplate>()) return;
    PopupKit::registerWindow<PopupPuzzleTargetStatus>(buildStatus);
}
