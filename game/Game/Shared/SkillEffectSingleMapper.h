#pragma once
// The timers that different sources put on one target for one kind of effect (the stuns of a
// monster by source, say), seen as one effect: its value is the strongest enabled source's, it is
// active while any source is, and it tells its owner once when the first source starts and once
// when the last one ends.
//
// The mapper takes over the activate and deactivate actions of every effect added to it. It keeps
// no clock: the owner steps every effect of `map()` once per frame (their own getters say the time).
// The summary (isEnabled, value, end, layers) is recomputed after every activation made through the
// mapper and at every start or end of a source; a source that ends has already dropped its layers
// when its end action recomputes, so an expired layer is never counted.
//
// A mapper hands its own address to the effects it holds, so it is neither copied nor moved; keep
// it in place (a member, or a map entry made with try_emplace). Sources are kept in the order they
// were added, and are never removed.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Game/Shared/SkillEffectSingle.h"

template <class TKey>
class SkillEffectSingleMapper {
public:
    using Action = std::function<void()>;
    using Entry = std::pair<TKey, std::unique_ptr<SkillEffectSingle>>;

    SkillEffectSingleMapper() = default;
    SkillEffectSingleMapper(const SkillEffectSingleMapper&) = delete;
    SkillEffectSingleMapper& operator=(const SkillEffectSingleMapper&) = delete;

    // Registers `effect` under the source key; a key already present is refused (std::invalid_argument).
    // Does not recompute the summary.
    SkillEffectSingleMapper& addEffect(TKey skillId, SkillEffectSingle effect) {
        if (hasSkillEffectSingle(skillId)) throw std::invalid_argument("a timed effect is already registered for this source");
        effect.setOnActivateCallback([this] { onSourceStarted(); });
        effect.setOnDeactivateCallback([this] { onSourceEnded(); });
        map_.emplace_back(std::move(skillId), std::make_unique<SkillEffectSingle>(std::move(effect)));
        return *this;
    }

    bool hasSkillEffectSingle(const TKey& skillId) const { return find(skillId) != nullptr; }
    // The source's effect, or none.
    SkillEffectSingle* getSkillEffectSingle(const TKey& skillId) const { return find(skillId); }

    SkillEffectSingleMapper& setOnActivateCallback(Action callback) {
        onActivateCallback_ = std::move(callback);
        return *this;
    }
    SkillEffectSingleMapper& setOnDeactivateCallback(Action callback) {
        onDeactivateCallback_ = std::move(callback);
        return *this;
    }

    // The source must be registered (else std::out_of_range). For StackedTime the third value is the
    // duration, as in SkillEffectSingle.
    SkillEffectSingleMapper& activateSkillStackedTime(const TKey& skillId, float percent, float duration) {
        at(skillId).activateSkillStackedTime(percent, duration);
        refresh();
        return *this;
    }
    SkillEffectSingleMapper& activateSkillStackedValue(const TKey& skillId, float percent, float endTime) {
        at(skillId).activateSkillStackedValue(percent, endTime);
        refresh();
        return *this;
    }
    SkillEffectSingleMapper& activateSkillValidatedLonger(const TKey& skillId, float percent, float endTime) {
        at(skillId).activateSkillValidatedLonger(percent, endTime);
        refresh();
        return *this;
    }

    float getEffectValue() const { return isEnabled_ ? effectValue_ : 0.f; }
    bool isActivating() const { return effectValue_ > 0; }
    bool isEnabled() const { return isEnabled_; }
    int32_t layerStacked() const { return layerStacked_; }
    float endTime() const { return endTime_; }
    const std::vector<Entry>& map() const { return map_; }

private:
    SkillEffectSingle* find(const TKey& skillId) const {
        for (const Entry& entry : map_)
            if (entry.first == skillId) return entry.second.get();
        return nullptr;
    }
    SkillEffectSingle& at(const TKey& skillId) const {
        SkillEffectSingle* effect = find(skillId);
        if (!effect) throw std::out_of_range("no timed effect is registered for this source");
        return *effect;
    }

    // The strongest value and latest end among the enabled sources; their layers summed.
    void refresh() {
        isEnabled_ = false;
        effectValue_ = 0;
        endTime_ = 0;
        int64_t layers = 0;
        for (const Entry& entry : map_) {
            const SkillEffectSingle& effect = *entry.second;
            if (!effect.isEnabled()) continue;
            isEnabled_ = true;
            effectValue_ = std::max(effectValue_, effect.percent());
            endTime_ = std::max(endTime_, effect.endTime());
            layers += effect.layerStacked();
        }
        layerStacked_ = static_cast<int32_t>(std::min<int64_t>(layers, std::numeric_limits<int32_t>::max()));
    }
    void onSourceStarted() {
        const bool wasActivating = isActivating();
        refresh();
        if (!wasActivating) run(onActivateCallback_);
    }
    void onSourceEnded() {
        refresh();
        if (!isActivating()) run(onDeactivateCallback_);
    }
    static void run(const Action& action) {
        if (Action copy = action) copy();
    }

    bool isEnabled_ = false;
    int32_t layerStacked_ = 0;
    float effectValue_ = 0;
    float endTime_ = 0;
    Action onActivateCallback_;
    Action onDeactivateCallback_;
    std::vector<Entry> map_;
};
