/*
 * Runs two motions at once: the object flies straight to its target while a separate layer swings
 * across the flight line, each swing starting the next on the other side until the object is
 * switched off.
 */
#include "Game/Brakkan/Skill/Whirlwind.h"

#include <cmath>

#include "Kestrum/Utility/GameRandom.h"

void Whirlwind::flyToPosition(engine::Vector3 pos, float damage, float flightTime) {
    const engine::Vector3 here = transform()->position();
    const float dx = pos.x - here.x, dy = pos.y - here.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // The flight direction turned by 90 degrees: a flight of (3, 4) gives (-0.8, 0.6). A flight of
    // almost no length gives no sway, which avoids dividing by zero.
    swayDirection = length <= SvvSkillMath::EPSILON ? engine::Vector2{} : engine::Vector2{-dy / length, dx / length};
    if (DamageTrigger* trigger = damageTrigger.get()) trigger->setDamage(damage);
    engine::Ref<Whirlwind> self(this);
    engine::Tween::move(transform(), pos, flightTime)
        .setEase(engine::Ease::Linear)
        .setLink(gameObject())
        .onComplete([self] {
            if (Whirlwind* w = self.get()) w->inactivate();
        });
    sway(GameRandom::value() < 0.5f ? 1.f : -1.f);
}

void Whirlwind::sway(float sign) {
    engine::Transform* layer = jumpLayer.get();
    if (!layer) return;
    const float f = GameRandom::range(0.9f, 1.1f);
    const engine::Vector3 to{swayDirection.x * f * sign, swayDirection.y * f * sign, 0};
    engine::Ref<Whirlwind> self(this);
    // The tween moves the layer but carries the root transform as its id, so pausing, resuming or
    // killing by the root reaches it too.
    engine::Tween::localMove(layer, to, GameRandom::range(0.8f, 1.2f))
        .setDelay(GameRandom::range(0.f, 0.2f))
        .setEase(engine::Ease::Linear)
        .setId(transform())
        .setLink(gameObject())
        .onComplete([self, sign] {
            if (Whirlwind* w = self.get(); w && w->gameObject()->activeInHierarchy()) w->sway(-sign);
        });
}

void Whirlwind::inactivate() {
    engine::Tween::kill(transform());
    // Without this the next use from the pool would start with the layer off to one side.
    if (engine::Transform* layer = jumpLayer.get()) layer->setLocalPosition({0, 0, 0});
    gameObject()->setActive(false);
}
