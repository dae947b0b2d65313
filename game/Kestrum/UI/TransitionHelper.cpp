/*
 * Runs item flights as chains of tween callbacks. Both doTransition overloads copy the options,
 * call onBegin and schedule a start delay; when it ends, flyOne places the item and starts two
 * tweens together: fly moves the item itself while hop moves its jump layer. The landing callback
 * passed to fly destroys the item and reports completion. Callbacks hold weak references to the
 * item or pool and check them again, because either may be gone when the delay ends.
 */
#include "Kestrum/UI/TransitionHelper.h"

#include <memory>

#include "engine/tween/Tween.h"

void TransitionHelper::hop(ItemCurveTransition* item, float height, float flightDuration,
                           const engine::GameObject* link) {
    engine::Transform* layer = item ? item->jumpLayer.get() : nullptr;
    if (!layer) return;
    // The two loops of half the duration make the hop end with the flight: for 0.8 s, 0.4 s up and
    // 0.4 s down.
    auto t = engine::Tween::localMoveY(layer, height, flightDuration * 0.5f)
                 .setEase(engine::Ease::OutQuad)
                 .setLoops(2, engine::LoopType::Yoyo);
    if (link) t.setLink(link);
}

void TransitionHelper::fly(ItemCurveTransition* item, engine::Vector3 toPos, float duration, engine::Ease ease,
                           const engine::GameObject* link, std::function<void()> onLanded) {
    if (!item) return;
    auto t = engine::Tween::move(item->transform(), toPos, duration).setEase(ease);
    if (link) t.setLink(link);
    if (onLanded) t.onComplete(std::move(onLanded));
}

// The item must not be null: both callers check it just before the call.
void TransitionHelper::flyOne(ItemCurveTransition* item, engine::Vector3 fromPos, engine::Vector3 toPos,
                              const TransitionOption& option, std::function<void()> onLanded) {
    engine::Transform* t = item->transform();
    t->setPosition(fromPos);
    // Multiplies the scale the item already has: an option scale of 0.5 on an item at 2 gives 1.
    t->setLocalScale(t->localScale() * option.scale);
    if (option.onItemSpawned) option.onItemSpawned(item);
    if (option.jumpHeight != 0.f) {
        // The tilt turns the local y axis that the hop follows, so the items of a volley arc in
        // different directions. The height varies too: a jumpHeight of 100 gives hops of 50 to
        // 100.
        t->setLocalRotationZ(engine::Random::range(0.f, option.maxTiltAngle));
        hop(item, option.jumpHeight * engine::Random::range(0.5f, 1.f), option.duration, nullptr);
    }
    fly(item, toPos, option.duration, option.ease, nullptr, std::move(onLanded));
}

void TransitionHelper::doTransition(ItemCurveTransition* item, engine::Vector3 fromPos, engine::Vector3 toPos,
                                    const TransitionOption* transitionOption, std::function<void()> onComplete) {
    // The delayed callbacks share this copy, so the caller's option may go out of scope as soon as
    // the call returns. onBegin runs even when there is no item to fly; onComplete does not.
    auto option = std::make_shared<const TransitionOption>(transitionOption ? *transitionOption : TransitionOption{});
    if (option->onBegin) option->onBegin();
    if (!item) return;
    engine::Ref<ItemCurveTransition> ref(item);
    engine::Tween::delayedCall(
        option->interval,
        [ref, fromPos, toPos, option, onComplete = std::move(onComplete)] {
            ItemCurveTransition* flying = ref.get();
            if (!flying) return;
            flyOne(flying, fromPos, toPos, *option, [ref, option, onComplete] {
                // A negative delay keeps the item where it landed.
                if (ref && option->destroyDelay >= 0.f) engine::destroy(ref->gameObject(), option->destroyDelay);
                if (onComplete) onComplete();
            });
        },
        true)
        .setLink(item->gameObject());
}

void TransitionHelper::doTransition(ObjectPooler* itemPooler, engine::Vector3 fromPos, engine::Vector3 toPos,
                                    const TransitionOption* transitionOption, std::function<void()> onComplete) {
    auto option = std::make_shared<const TransitionOption>(transitionOption ? *transitionOption : TransitionOption{});
    if (option->onBegin) option->onBegin();
    const int32_t count = option->count;
    if (count <= 0 || !itemPooler) return;
    engine::Ref<ObjectPooler> pool(itemPooler);
    // Shared by the callbacks of the whole volley, so the function is stored once, however many
    // items fly.
    auto done = std::make_shared<std::function<void()>>(std::move(onComplete));
    for (int32_t i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        // With three items and an interval of 0.1 the starts are at 0, 0.1 and 0.2 s; only the
        // third has `last` set and carries the completion.
        engine::Tween::delayedCall(
            option->interval * static_cast<float>(i),
            [pool, fromPos, toPos, option, done, last] {
                ObjectPooler* p = pool.get();
                if (!p) return;
                auto* flying = p->pullCastedObjectNSetPosition<ItemCurveTransition>(fromPos, true);
                if (!flying) {
                    engine::Log::error("TransitionHelper: the pool '" + p->gameObject()->name() +
                                       "' gave no flying item");
                    return;
                }
                engine::Ref<ItemCurveTransition> ref(flying);
                flyOne(flying, fromPos, toPos, *option, [ref, option, done, last] {
                    // Volley items are not given back to the pool; it makes new ones when it runs dry.
                    if (ref) engine::destroy(ref->gameObject(), option->destroyDelay);
                    if (last && *done) (*done)();
                });
            },
            true)
            .setLink(itemPooler->gameObject());
    }
}
