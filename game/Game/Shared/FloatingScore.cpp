/*
 * Shows a score with separate fade-in, fade-out and rise tweens. At a multiplier of 1 the fade-out
 * runs from 0.8 to 1.0 seconds, so the text is invisible before the rise ends at 1.1 and
 * returnToPool() deactivates the object.
 */
#include "Game/Shared/FloatingScore.h"

#include "Game/Shared/FeedbackTexts.h"
#include "Kestrum/Utility/TUtils.h"
#include "Kestrum/Utility/UiHelper.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"

void FloatingScore::init() {
    if (engine::Text* text = textScore.get()) text->setAlpha(0);
}

void FloatingScore::show(int32_t score, engine::Vector3 position) {
    // Read once, so that the tweens of one show share the same time scale.
    const float m = durationMultiply;
    engine::Text* text = textScore.get();
    if (text) {
        engine::UiTween::fade(text, 1, FADE_SECONDS * m);
        text->setText(TUtils::FormatString(
            FeedbackText::FORMAT_COLLECTED_AMOUNT,
            UiHelper::formatNumberLong(score, FeedbackText::NUMBER_AFFIX, FeedbackText::NUMBER_AFFIX)));
    }
    engine::Transform* t = transform();
    // Set before the rise is created, since that tween is relative to where the object stands.
    t->setPosition(position);
    gameObject()->setActive(true);
    if (text) engine::UiTween::fade(text, 0, FADE_SECONDS * m).setDelay(FADE_OUT_DELAY * m);
    engine::Ref<FloatingScore> self(this);
    engine::Tween::localMoveY(t, RISE, RISE_SECONDS * m).setRelative().setEase(engine::Ease::InQuad).onComplete([self] {
        if (self) self->returnToPool();
    });
}

void FloatingScore::returnToPool() { gameObject()->setActive(false); }
