/*
 * Fills in the amount, then runs a pop and a rise side by side; the end of the rise calls hide(),
 * which deactivates the object.
 */
#include "Game/Shared/FloatCollectingText.h"

#include "Game/Shared/FeedbackTexts.h"
#include "Kestrum/Utility/TUtils.h"
#include "engine/tween/Tween.h"

void FloatCollectingText::doAnimation(int64_t amount) {
    if (engine::Text* text = textAmount.get()) text->setText(TUtils::FormatString(FeedbackText::FORMAT_COLLECTED_AMOUNT, amount));
    engine::Transform* t = transform();
    // Zero is both where the pop starts and where its yoyo returns: out and back take 2 * 0.35 =
    // 0.7 seconds, so the text has vanished before the 0.8-second rise ends.
    t->setLocalScale({0, 0, 0});
    // Pops up and shrinks back to nothing while it rises.
    engine::Tween::scale(t, 1, POP_SECONDS).setEase(engine::Ease::OutExpo).setLoops(2, engine::LoopType::Yoyo).setLink(gameObject());
    engine::Ref<FloatCollectingText> self(this);
    engine::Tween::localMoveY(t, RISE, RISE_SECONDS)
        .setRelative()
        .setEase(engine::Ease::InOutQuart)
        .setLink(gameObject())
        .onComplete([self] {
            if (self) self->hide();
        });
    gameObject()->setActive(true);
}

void FloatCollectingText::hide() { gameObject()->setActive(false); }
