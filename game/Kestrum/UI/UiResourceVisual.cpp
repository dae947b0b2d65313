/*
 * Holds the parts of the gain animation that do not depend on the counter's type, so the template
 * passes in plain objects and callbacks. startValue gives the number to count from, countUp drives
 * the text, and spawnIcons schedules one spawnOne call per icon. The text and the icons run on
 * separate timers and never wait for each other; they match only through the durations and delays
 * the caller passes.
 */
#include "Kestrum/UI/UiResourceVisual.h"

#include <algorithm>
#include <limits>

#include "Kestrum/UI/ItemCurveTransition.h"
#include "Kestrum/UI/TransitionHelper.h"
#include "Kestrum/Utility/TUtils.h"
#include "engine/tween/Tween.h"

namespace resource_visual_detail {

// A balance of 100 after a gain of 30 starts at 70. The subtraction is done in 64 bits because it
// can leave the 32-bit range: 0 minus -2147483648 is 2147483648, which is clamped to 2147483647.
int32_t startValue(int32_t balance, int32_t amount) {
    const int64_t from = static_cast<int64_t>(balance) - static_cast<int64_t>(amount);
    return static_cast<int32_t>(std::clamp<int64_t>(from, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

void countUp(engine::GameObject* owner, int32_t from, int32_t to, float duration, float delay,
             std::function<void(int32_t)> show, std::function<void()> onDone) {
    // Shared by the getter and the setter, so the value outlives this call for as long as the
    // tween keeps either of them.
    auto current = std::make_shared<int32_t>(from);
    engine::Tween::to<int32_t>(
        [current] { return *current; },
        [current, show = std::move(show)](int32_t v) {
            *current = v;
            show(v);
        },
        to, duration)
        .setDelay(delay)
        .setLink(owner)
        .onComplete(std::move(onDone));
}

namespace {
void spawnOne(engine::Behaviour* counter, const std::string& iconTemplate, engine::Transform* iconPoint,
              float maxSpawningRange, engine::Vector3 worldPos, const TransitionOption& option) {
    // Created under the counter's object, then moved to the world position; a template that yields
    // no object ends this icon only.
    engine::GameObject* icon = engine::Resources::instantiate(iconTemplate, counter->gameObject());
    if (!icon) return;
    engine::Transform* t = icon->transform();
    t->setPosition(worldPos);
    // Multiplies the template's own scale rather than replacing it: 0.5 with an option scale of 2
    // gives 1.
    t->setLocalScale(t->localScale() * option.scale);
    auto* item = icon->getComponent<ItemCurveTransition>();
    const engine::GameObject* link = counter->gameObject();
    if (item && option.jumpHeight != 0.f && maxSpawningRange != 0.f) {
        // Turned at random, the hop becomes a burst outward in any direction that comes back as the
        // icon arrives.
        t->setLocalRotationZ(engine::Random::range(0.f, 360.f));
        // The height varies per icon between 30 and 100 percent: a jumpHeight of 200 with a range
        // of 1 gives 60 to 200.
        TransitionHelper::hop(item, option.jumpHeight * maxSpawningRange * engine::Random::range(0.3f, 1.f),
                              option.duration, link);
    }
    // Read once at spawn, so an icon in flight does not follow a target that moves. Without an
    // icon point it flies to the counter itself.
    const engine::Vector3 target = iconPoint ? iconPoint->position() : counter->transform()->position();
    engine::Ref<engine::GameObject> iconRef(icon);
    const float destroyDelay = option.destroyDelay;
    auto t2 = engine::Tween::move(t, target, option.duration)
                  .setEase(engine::Ease::InSine)
                  .setLink(link)
                  .onComplete([iconRef, destroyDelay] {
                      if (iconRef) engine::destroy(iconRef.get(), destroyDelay);
                  });
    (void)t2;
}
}  // namespace

void spawnIcons(engine::Behaviour* counter, const std::string& iconTemplate, engine::Transform* iconPoint,
                float maxSpawningRange, engine::Vector3 worldPos, const TransitionOption& option) {
    const int32_t count = option.count;
    // The callbacks run later, so they hold Refs instead of raw pointers. If only the icon point
    // is gone by then, spawnOne falls back to the counter's position.
    engine::Ref<engine::Behaviour> self(counter);
    engine::Ref<engine::Transform> point(iconPoint);
    for (int32_t i = 0; i < count; ++i) {
        // Icon i starts after interval * i: an interval of 0.1 s and a count of 5 give 0 to 0.4 s.
        // A count of zero or less schedules nothing.
        TUtils::scheduledCallback(option.interval * static_cast<float>(i),
                                  [self, point, iconTemplate, maxSpawningRange, worldPos, option] {
                                      // A counter gone meanwhile spawns nothing.
                                      if (engine::Behaviour* c = self.get())
                                          spawnOne(c, iconTemplate, point.get(), maxSpawningRange, worldPos, option);
                                  });
    }
}

}  // namespace resource_visual_detail
