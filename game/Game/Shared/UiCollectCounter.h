#pragma once
// What the gold, energy and reaper-piece counters share: a balance written plain below a threshold
// and shortened from it on, and the collect effect. The effect is played for an amount that is
// already in the balance: icons fly from a point to the counter's icon, and when the first lands
// the number counts up from (balance - amount) to the balance. It runs on real time, dies with the
// counter, and ends by writing the balance of that moment, so the last of several overlapping
// effects leaves the true balance. A counter never changes a balance.
#include <cstdint>
#include <functional>
#include <string>

#include "Kestrum/Utility/TransitionOption.h"
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class UiCollectCounter : public engine::Behaviour {
public:
    static constexpr int64_t THRESHOLD_WALLET = 1000000;
    static constexpr int64_t THRESHOLD_BOSS_PIECE = 1000;

    // Multiplies the icons' hop; 0 turns the hop (and the tilt) off.
    float fxRadius = 1;
    // Where the icons land.
    engine::Ref<engine::Transform> iconCoin;
    // Template path of one flying icon (an ItemCurveTransition with its jump layer).
    std::string itemTransitionTemplate;
    engine::Ref<engine::Text> textValueUI;
    int64_t shorteningThreshold = THRESHOLD_WALLET;

    // The text of `value` under `threshold`.
    static std::string formatValue(int64_t value, int64_t threshold);
    void showValue(int64_t value);
    // Shows the current balance.
    void refresh() { showValue(balance()); }
    // The number alone counts up to the balance over `duration`, then onComplete.
    void raiseUpCoinText(int64_t amount, float duration, std::function<void()> onComplete = {});
    // Tapped.
    virtual void onClick() {}
    virtual int64_t balance() const = 0;

protected:
    void awake() override;
    // The effect with its options chosen (steps 3 to 7 of every counter's effect).
    void playCollectingFx(engine::Vector3 worldPos, int64_t amount, std::function<void()> onComplete,
                          const TransitionOption& option);

private:
    void countUp(int64_t amount, float duration, float delay, std::function<void()> onComplete);
    void launchIcon(engine::Vector3 from, const TransitionOption& option);
};

// The one sound every counter's default options begin with (nothing without a sound manager).
void playCollectSound();
