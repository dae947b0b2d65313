/*
 * Resets the text, then runs a pop, a rise and a delayed fade that all start together. The fade
 * decides the lifetime: it ends at 1.0 + 0.2 = 1.2 seconds, well after the 0.5-second rise, and
 * then deactivates the object for its pool.
 */
#include "Game/Shared/FxFloatingHp.h"

#include "Game/Shared/FeedbackTexts.h"
#include "Kestrum/Utility/TExtension.h"
#include "Kestrum/Utility/TUtils.h"
#include "Kestrum/Utility/UiHelper.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"

void FxFloatingHp::show(int32_t amount, engine::Vector3 position) {
    engine::Text* text = textScore.get();
    engine::Ref<FxFloatingHp> self(this);
    if (text) {
        text->setText(TUtils::FormatString(
            FeedbackText::FORMAT_FLOATING_HP, prefix,
            UiHelper::formatNumberLong(amount, FeedbackText::NUMBER_AFFIX, FeedbackText::NUMBER_AFFIX)));
        // A previous show's fade leaves the alpha at 0, so a reused object would stay invisible
        // without this.
        text->setColor(TExtension::withAlpha(text->color(), 1));
        text->transform()->setLocalScale({0, 0, 0});
        engine::Tween::scale(text->transform(), 1, POP_SECONDS).setEase(engine::Ease::OutBack);
    }
    engine::Transform* t = transform();
    t->setPosition(position);
    gameObject()->setActive(true);
    if (text) {
        engine::UiTween::fade(text, 0, FADE_SECONDS).setDelay(FADE_DELAY).onComplete([self] {
            if (self) self->returnToPool();
        });
    }
    engine::Tween::localMoveY(t, RISE, RISE_SECONDS).setRelative().setEase(engine::Ease::OutExpo);
}

void FxFloatingHp::returnToPool() { gameObject()->setActive(false); }
