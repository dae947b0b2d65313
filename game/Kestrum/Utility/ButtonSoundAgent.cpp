/*
 * Adds a click listener to the button on the same object and removes it by token on destruction,
 * because the listener captures this and must not outlive it.
 */
#include "Kestrum/Utility/ButtonSoundAgent.h"

#include "Kestrum/Utility/SoundManager.h"
#include "engine/ui/Button.h"

void ButtonSoundAgent::awake() {
    if (auto* button = getComponent<engine::Button>()) clickToken_ = button->onClick().add([this] { play(); });
}

void ButtonSoundAgent::onDestroy() {
    // Zero means that no listener is registered, as when awake found no button.
    if (!clickToken_) return;
    if (auto* button = getComponent<engine::Button>()) button->onClick().remove(clickToken_);
    clickToken_ = 0;
}

void ButtonSoundAgent::play() {
    if (SoundManager* manager = SoundManager::instance().get()) manager->playButtonClick();
}
