#pragma once
// Flights of items across the screen: an item leaves a point, hops along a small arc and lands on a
// target, where it disappears. One ready item flies after the option's interval; a volley draws
// `count` items from a pool, one every `interval` seconds. Start delays run in unscaled time.
//
// A flight keeps no state outside its own callbacks. Destroying an item during its wait or its
// flight drops that item's flight (its end step too); destroying the pool drops the items of a
// volley that have not started. A volley's onComplete runs when its last item lands.
#include <functional>

#include "Kestrum/UI/ItemCurveTransition.h"
#include "Kestrum/Utility/TransitionOption.h"
#include "Kestrum/Utility/ObjectPooler.h"
#include "engine/core/Core.h"

class TransitionHelper {
public:
    // transitionOption none: a fresh TransitionOption with its defaults.
    static void doTransition(ItemCurveTransition* item, engine::Vector3 fromPos, engine::Vector3 toPos,
                             const TransitionOption* transitionOption, std::function<void()> onComplete);
    static void doTransition(ObjectPooler* itemPooler, engine::Vector3 fromPos, engine::Vector3 toPos,
                             const TransitionOption* transitionOption, std::function<void()> onComplete);

    // The hop of a flying item: its jump layer goes up `height` along its (tilted) local y in half
    // the flight and comes back down in the other half. Dies with `link` when one is given.
    static void hop(ItemCurveTransition* item, float height, float flightDuration, const engine::GameObject* link);
    // Moves the item's world position to `toPos`; onLanded runs on arrival (not when the item or
    // `link` is destroyed first).
    static void fly(ItemCurveTransition* item, engine::Vector3 toPos, float duration, engine::Ease ease,
                    const engine::GameObject* link, std::function<void()> onLanded);

private:
    static void flyOne(ItemCurveTransition* item, engine::Vector3 fromPos, engine::Vector3 toPos,
                       const TransitionOption& option, std::function<void()> onLanded);
};
