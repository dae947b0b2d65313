#pragma once
// A counter whose gains can be animated: a burst of reward icons flies from a point to the counter's
// icon while the text counts up (tweenValueVisually), or the text counts up alone
// (tweenValueQuietly). The store already holds the new balance when either is called; each ends
// with refreshAll of the kind, which writes the true balance, then the caller's onComplete. Both are
// dropped, with their completions, when the counter is destroyed first.
#include <functional>
#include <string>

#include "Kestrum/Utility/TransitionOption.h"
#include "Kestrum/UI/UiResource.h"

namespace resource_visual_detail {
// The count-up from `from` to `to`; linked to `owner`. Shared by every counter kind.
void countUp(engine::GameObject* owner, int32_t from, int32_t to, float duration, float delay,
             std::function<void(int32_t)> show, std::function<void()> onDone);
// Schedules the option's icons (scaled game time), each flying from worldPos to iconPoint.
void spawnIcons(engine::Behaviour* counter, const std::string& iconTemplate, engine::Transform* iconPoint,
                float maxSpawningRange, engine::Vector3 worldPos, const TransitionOption& option);
// balance - amount, kept inside the 32-bit range.
int32_t startValue(int32_t balance, int32_t amount);
}  // namespace resource_visual_detail

template <class T>
class UiResourceVisual : public UiResource<T> {
public:
    float maxSpawningRange = 1;
    engine::Ref<engine::Transform> iconPoint;
    std::string resourceIconTemplate;  // path of one flying icon (an ItemCurveTransition)

    virtual const TransitionOption& getDefaultTransitionOption();

    void tweenValueVisually(engine::Vector3 worldPos, int32_t amount, std::function<void()> onComplete = {},
                            const TransitionOption* transitionOption = nullptr) {
        const TransitionOption option = transitionOption ? *transitionOption : getDefaultTransitionOption();
        if (option.onBegin) option.onBegin();
        worldPos.z = this->transform()->position().z;
        const int32_t to = this->valueGetter()();
        const int32_t from = resource_visual_detail::startValue(to, amount);
        resource_visual_detail::countUp(this->gameObject(), from, to, option.interval * static_cast<float>(option.count),
                                        option.duration, showAmountFn(), completion(std::move(onComplete)));
        resource_visual_detail::spawnIcons(this, resourceIconTemplate, iconPoint.get(), maxSpawningRange, worldPos,
                                           option);
    }

    void tweenValueQuietly(int32_t amount, float duration, std::function<void()> onComplete = {}) {
        const int32_t to = this->valueGetter()();
        const int32_t from = resource_visual_detail::startValue(to, amount);
        resource_visual_detail::countUp(this->gameObject(), from, to, duration, 0.f, showAmountFn(),
                                        completion(std::move(onComplete)));
    }

private:
    std::function<void(int32_t)> showAmountFn() {
        engine::Ref<T> self(static_cast<T*>(this));
        return [self](int32_t v) {
            if (self) self->showAmount(v);
        };
    }
    static std::function<void()> completion(std::function<void()> onComplete) {
        return [onComplete = std::move(onComplete)] {
            InstanceStack<T>::refreshAll();
            if (onComplete) onComplete();
        };
    }
};

#include "Kestrum/Utility/GameConfig.h"

template <class T>
const TransitionOption& UiResourceVisual<T>::getDefaultTransitionOption() {
    return GameConfig::resourceTransitionOption();
}
