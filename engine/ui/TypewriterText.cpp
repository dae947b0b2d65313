/*
 * Reveals by raising the Text's visible character limit: play sets it to zero, update adds speed
 * times elapsed time to a fractional count, and finish lifts the limit and emits the signal. A
 * copy of the text being revealed lets update notice a change.
 */
#include "engine/ui/TypewriterText.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace engine {

Text* TypewriterText::text() const { return getComponent<Text>(); }

void TypewriterText::showText(std::string t) {
    if (Text* tx = text()) tx->setText(std::move(t));
    play();
}

void TypewriterText::play() {
    Text* tx = text();
    if (!tx) return;
    revealed_ = tx->text();
    progress_ = 0;
    revealing_ = true;
    tx->setMaxVisibleCharacters(0);
    // Written as a negation so that a NaN speed also finishes at once.
    if (!(speed_ > 0) || tx->characterCount() == 0) finish();
}

void TypewriterText::skip() {
    if (revealing_) finish();
}

void TypewriterText::finish() {
    revealing_ = false;
    if (Text* tx = text()) tx->setMaxVisibleCharacters(-1);
    onAllShown_.emit();
}

void TypewriterText::onEnable() {
    if (playOnEnable_) play();
}

void TypewriterText::update() {
    Text* tx = text();
    if (!tx) return;
    if (tx->text() != revealed_) {
        // New text: reveal it from the start.
        if (revealing_ || playOnEnable_) play();
        else revealed_ = tx->text();
        return;
    }
    if (!revealing_) return;
    progress_ += speed_ * (unscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime());
    const int total = tx->characterCount();
    // After 0.25 s at 30 per second progress is 7.5, so 7 characters show.
    const int shown = static_cast<int>(std::floor(progress_));
    if (shown >= total) finish();
    else tx->setMaxVisibleCharacters(shown);
}

}  // namespace engine
