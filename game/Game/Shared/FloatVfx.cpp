/*
 * Places the effect at a random offset from the point and starts a relative drift of rangeY, then
 * calls fadeOut() so that a subclass's fade runs alongside; the drift's end deactivates the
 * object.
 */
#include "Game/Shared/FloatVfx.h"

#include "Kestrum/Utility/TExtension.h"
#include "engine/tween/Tween.h"

void FloatVfx::show(engine::Vector3 position) {
    const float a = engine::Random::range(-SCATTER_X, SCATTER_X);
    const float b = engine::Random::range(-SCATTER_Y, SCATTER_Y);
    engine::Transform* t = transform();
    t->setPosition(position + engine::Vector3{a, b, 0});
    engine::Ref<engine::GameObject> go(gameObject());
    engine::Tween::moveY(t, rangeY, DRIFT_SECONDS)
        .setRelative()
        .setEase(engine::Ease::Linear)
        .setLink(gameObject())
        .onComplete([go] { TExtension::setActiveFalse(go.get()); });
    fadeOut();
}
