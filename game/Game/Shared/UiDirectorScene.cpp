/*
 * Drives the listed groups' alpha from hidden to shown, skipping references that are gone.
 */
#include "Game/Shared/UiDirectorScene.h"

#include "engine/tween/UiTweens.h"

void UiDirectorScene::awake() {
    for (const auto& g : listToBeFade)
        if (engine::CanvasGroup* group = g.get()) group->setAlpha(0);
}

void UiDirectorScene::onTextFaded() {
    // The link ties each fade to this screen's object, which may be destroyed partway.
    for (const auto& g : listToBeFade)
        if (engine::CanvasGroup* group = g.get()) engine::UiTween::fade(group, 1, FADE_SECONDS).setLink(gameObject());
}

void UiDirectorScene::destroyDelayed() { engine::destroy(gameObject(), DESTROY_DELAY); }
