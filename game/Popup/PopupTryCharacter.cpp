/*
 * Offers a hero to try for a rewarded ad and reports the player's choice once. setData stores the
 * two callbacks and fills the window; both buttons end in answer, which lets the first choice
 * through and closes the window with it.
 */
#include "Popup/PopupTryCharacter.h"

#include <string>

#include "Helper/AdHelper.h"
#include "Helper/GameMode.h"
#include "Helper/HeroHelper.h"
#include "Helper/LocalizationHelper.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Popup/NightPreviewTemplates.h"
#include "Popup/PopupKit.h"
#include "engine/render/Palette.h"

// Can be called again on the same window: it replaces the callbacks, opens the question anew and
// swaps the preview.
void PopupTryCharacter::setData(const HeroAsset& playerInfo, std::function<void()> get, std::function<void()> decline) {
    onGet = std::move(get);
    onDecline = std::move(decline);
    answered_ = false;
    heroId_ = playerInfo.id;
    PopupKit::setText(textName, LocalizationHelper::getLocalizedText(playerInfo.displayName));
    PopupKit::setText(textEffect, HeroHelper::getHeroDescription(playerInfo, GameMode::Night));
    if (engine::Transform* container = heroPreviewContainer.get()) {
        // Counting down keeps the remaining indexes valid even if a child leaves the container at
        // once.
        for (int32_t i = container->childCount() - 1; i >= 0; --i) engine::destroy(container->getChild(i)->gameObject());
        // A hero without a preview path leaves the container empty.
        if (const auto path = NightPreviewTemplates::getPrefabHeroPreviewAnimated(playerInfo.id))
            engine::Resources::instantiate(*path, container->gameObject());
    }
}

// Marks the question answered before closing, so a second press or a late ad result does nothing.
// The action is taken by value and handed to Close, so it does not depend on the window's own
// fields.
void PopupTryCharacter::answer(std::function<void()> action) {
    if (answered_) return;
    answered_ = true;
    Close(std::move(action));
}

void PopupTryCharacter::onClickButtonGet() {
    // Keeps an ad from starting once the choice is made. The ad itself does not count as an
    // answer: if the player declines before the reward arrives, the decline stands.
    if (answered_) return;
    engine::Ref<PopupTryCharacter> self(this);
    AdHelper::showRewardedVideoValidated(
        AD_ITEM_ID,
        [self] {
            if (PopupTryCharacter* window = self.get()) window->answer(window->onGet);
        },
        nullptr);
}

void PopupTryCharacter::onClickButtonClose() { answer(onDecline); }

// ---- Template ----

namespace {

constexpr engine::Vector2 SIZE{820, 1100};

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::windowRoot<PopupTryCharacter>(parent, SIZE, &root);
    PopupKit::title(root, PopupKit::localizedOr("try_character_title", "Try a new hero tonight!"), 460, 720);
    // Made before the preview container at the same centre, so the glow draws behind the hero.
    engine::GameObject* glow = UiBuild::element("Glow", root, {420, 420}, {0, 150});
    UiBuild::image(glow, "UI/Circle", engine::Palette::get("nightWinGlow"), false)->setRaycastTarget(false);
    window->heroPreviewContainer = UiBuild::element("HeroPreviewContainer", root, {260, 300}, {0, 150})->transform();
    // Both texts start empty and are filled by setData.
    window->textName = PopupKit::text("TextName", root, "", {720, 80}, {0, -60}, 56, UiBuild::titleColor(), true);
    window->textEffect = PopupKit::text("TextEffect", root, "", {720, 160}, {0, -170}, 38, UiBuild::textDimColor());
    PopupKit::button(std::string(PopupTryCharacter::BUTTON_GET), root, "UI/ButtonOrange",
                     PopupKit::localizedOr("try_character_get", "Watch ad to try"), {460, 130}, {0, -330},
                     PopupTryCharacter::ACTION_GET);
    PopupKit::button(std::string(PopupTryCharacter::BUTTON_CLOSE), root, "UI/ButtonGrey",
                     PopupKit::localizedOr("try_character_close", "No thanks"), {360, 110}, {0, -470},
                     PopupTryCharacter::ACTION_CLOSE);
    return root;
}

}  // namespace

void PopupTryCharacter::registerTemplate() {
    if (!firstCall<&PopupTryCharacter::registerTemplate>()) return;
    PopupKit::registerWindow<PopupTryCharacter>(build);
    // The action names tie the template's buttons to these methods, so they must match the ones
    // given in build.
    PopupKit::registerClick<PopupTryCharacter, &PopupTryCharacter::onClickButtonGet>(ACTION_GET);
    PopupKit::registerClick<PopupTryCharacter, &PopupTryCharacter::onClickButtonClose>(ACTION_CLOSE);
}
