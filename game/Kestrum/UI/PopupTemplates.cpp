// The templates of the two windows opened as a plain Popup: the loading blocker (a small box with
// a pulsing caption over the dimmed screen) and the boss warning (a red banner that closes itself).
#include <string>

#include "Kestrum/UI/Popup.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/UI/UiTemplates.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "engine/anim/Animator.h"
#include "engine/render/Palette.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"

namespace {

engine::GameObject* buildLoadingBlocker(engine::GameObject* parent) {
    const std::string id(UiConstants::ID_LOADING_BLOCKER);
    engine::GameObject* root = UiBuild::element(id, parent, {560, 200});
    UiBuild::image(root, "UI/Panel");
    auto* popup = root->addComponent<Popup>();
    const UiBuild::PopupRecord record = UiBuild::applyPopupRecord(popup, id);

    UiBuild::LabelStyle style;
    style.size = 54;
    style.bold = true;
    style.color = UiBuild::textColor();
    engine::Text* caption = UiBuild::label("Caption", root, record.text.value_or("Loading..."), {520, 160}, {0, 0}, style);
    // The caption breathes while the player waits, also while the game is paused.
    engine::UiTween::fade(caption, 0.35f, 0.6f)
        .setEase(engine::Ease::InOutSine)
        .setLoops(-1, engine::LoopType::Yoyo)
        .setUpdate(true)
        .setLink(root);
    return root;
}

engine::GameObject* buildBossIncoming(engine::GameObject* parent) {
    const std::string id(UiConstants::ID_BOSS_INCOMING);
    engine::GameObject* root = UiBuild::element(id, parent, {1080, 250}, {0, 420});
    UiBuild::image(root, "UI/White", engine::Palette::get("monster").withAlpha(0.92f), false)->setRaycastTarget(false);
    root->addComponent<engine::CanvasGroup>()->setBlocksRaycasts(false);
    auto* popup = root->addComponent<Popup>();
    const UiBuild::PopupRecord record = UiBuild::applyPopupRecord(popup, id);

    for (const float y : {121.f, -121.f}) {
        engine::GameObject* stripe = UiBuild::element("Stripe", root, {1080, 8}, {0, y});
        UiBuild::image(stripe, "UI/White", engine::Palette::get("gold"), false)->setRaycastTarget(false);
    }
    UiBuild::LabelStyle style;
    style.size = 84;
    style.bold = true;
    style.color = engine::Color::white();
    UiBuild::label("Label", root, record.text.value_or("BOSS INCOMING!"), {1040, 200}, {0, 0}, style);

    // The banner's animation ends with an event that closes it.
    auto* animator = root->addComponent<engine::Animator>();
    animator->setController(std::string(UiConstants::PATH_ANIMATOR_BOSS_INCOMING));
    animator->onEvent.add([window = engine::Ref<Popup>(popup)](const std::string& name, const std::string&) {
        if (window && name == UiConstants::EVENT_CLOSE) window->Close();
    });
    return root;
}

}  // namespace

void UiTemplates::registerPopupTemplates() {
    engine::Resources::registerTemplate(
        ResourceLoader::join(ResourceLoader::FOLDER_POPUP, UiConstants::ID_LOADING_BLOCKER), buildLoadingBlocker);
    engine::Resources::registerTemplate(
        ResourceLoader::join(ResourceLoader::FOLDER_POPUP, UiConstants::ID_BOSS_INCOMING), buildBossIncoming);
}
