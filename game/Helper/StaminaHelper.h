#pragma once
// Stamina, the entry fee of the stage modes: the balance, its display limit (30, or 50 with the
// privilege pass), the cost rule and the spend. Time-based recovery (StaminaRecoverMeta) stops at
// the limit; rewards may raise the balance above it. Every spend also feeds the season pass.
#include <cstdint>
#include <functional>

class StaminaHelper {
public:
    static constexpr int32_t LIMIT = 30;
    static constexpr int32_t LIMIT_PRIVILEGE = 50;

    // The start-up step; the balance needs no loading. A new player starts at the limit.
    static void init();
    static int32_t stamina();
    static int32_t hudLimit();
    static bool isFullStamina() { return stamina() >= hudLimit(); }

    // Sets, writes and saves the balance and posts StaminaUpdatedEvent. No clamping.
    static void setStamina(int32_t value);
    // A spend from a full balance first restarts the recovery clock; 0 does nothing.
    static void update(int32_t amount);
    static int32_t getStaminaCost(int32_t stageIndex) { return stageIndex < 20 ? 5 : 7; }
    // Short: the toast (and the buy window when asked), false. Else the spend, the counters and the
    // pass, true. A negative amount is refused.
    static bool tryToConsume(int32_t amount, bool buyOnInsufficient);
    static void showInsufficientToast();

    // Redraws every stamina counter on screen; the counters install the redraw.
    static void refreshCounters();
    static void setCounterRefresh(std::function<void()> refresh);
    // What opens the stamina shop; the global canvas, which opens the windows, installs it.
    static void setBuyWindowOpener(std::function<void()> open);
};
