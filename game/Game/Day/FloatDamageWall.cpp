/*
 * Shows a change of the wall's points as a number that pops up, waits and shrinks away. show()
 * sets text, colour and place and starts the sequence, whose last step calls hideAnimated().
 */
#include "Game/Day/FloatDamageWall.h"

#include <string>

#include "Game/Shared/FeedbackTemplates.h"
#include "Kestrum/Utility/FirstCall.h"
#include "engine/core/Resources.h"
#include "engine/render/Palette.h"
#include "engine/tween/Tween.h"

void FloatDamageWall::registerTemplate() {
    if (!firstCall<&FloatDamageWall::registerTemplate>()) return;
    engine::Resources::registerTemplate(std::string(FeedbackTemplates::PATH_DAMAGE_WALL), [](engine::GameObject* p) {
        engine::GameObject* root = engine::GameObject::create("FloatDamageWall", p);
        auto* number = root->addComponent<FloatDamageWall>();
        auto* text = root->addComponent<engine::TextRenderer>();
        text->setFontSize(6);
        text->setSortingOrder(100);
        number->textDamage = text;
        number->colorDamage = engine::Palette::get("danger");
        number->colorHeal = engine::Palette::get("heal");
        return root;
    });
}

void FloatDamageWall::show(int32_t amount) {
    if (engine::TextRenderer* text = textDamage.get()) {
        // Zero takes the damage colour; a loss carries its minus sign, a heal no plus.
        text->setColor(amount > 0 ? colorHeal : colorDamage);
        text->setText(std::to_string(amount));
    }
    // The pop and the hiding share one tag, so this stops whichever is running; an old hiding
    // would otherwise shrink the new number.
    engine::Tween::killById(animationTag);
    engine::Transform* t = transform();
    t->setLocalScale({START_SCALE, START_SCALE, START_SCALE});
    if (engine::Transform* fill = wallFillPoint()) {
        // Placing it from the fill point each time also undoes the rise of the previous hiding.
        t->setPosition(fill->position() - engine::Vector3{LEFT_OF_FILL_POINT, 0, 0});
    } else {
        engine::Log::warning("FloatDamageWall: no wall fill point is known; the number stays where it is");
    }
    engine::Ref<FloatDamageWall> self(this);
    // The pop takes 0.05 s and the stay 0.7 s, so hiding starts at 0.75 s and ends at about 1.05
    // s.
    engine::Tween::sequence()
        .append(engine::Tween::scale(t, 1, POP_SECONDS).setEase(engine::Ease::OutBack))
        .appendInterval(STAY_SECONDS)
        .appendCallback([self] {
            if (self) self->hideAnimated();
        })
        .setId(animationTag)
        .setLink(gameObject());
}

void FloatDamageWall::hideAnimated() {
    engine::Transform* t = transform();
    engine::Tween::scale(t, 0, HIDE_SECONDS).setEase(engine::Ease::InQuad).setId(animationTag);
    engine::Tween::localMoveY(t, HIDE_RISE, HIDE_SECONDS).setRelative().setId(animationTag);
}
