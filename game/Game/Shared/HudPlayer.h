#pragma once
// What the in-run HUD pieces that the night and tower defence both show (the wallet counters, the
// repair prop) read of the run's main player. The night's user survivor and the tower-defence hero
// implement it and hand themselves in when they become their mode's main player; a slot reads empty
// once its player is gone.
#include <cstdint>
#include <type_traits>

#include "Kestrum/Utility/ModeControllers.h"
#include "engine/core/Core.h"

class HudPlayer {
public:
    virtual int64_t walletGold() const = 0;
    virtual int64_t walletEnergy() const = 0;
    virtual bool canUsePropRepair() const = 0;
    virtual void usePropRepair() = 0;
    // Seconds of the repair prop's cooldown still to run.
    virtual float propRepairCooldownLeft() const = 0;

    // The main player of that mode's run; none before one is handed in and once it is destroyed.
    static HudPlayer* main(ControlledMode mode);
    template <class P>
        requires std::is_base_of_v<engine::Behaviour, P> && std::is_base_of_v<HudPlayer, P>
    static void setMain(ControlledMode mode, P* player) {
        setMain(mode, static_cast<engine::Behaviour*>(player), static_cast<HudPlayer*>(player));
    }

    // The gold (or energy) counter's collect effect for `amount` already in the wallet, flown from
    // the run's canvas; nothing without the counter.
    static void showWalletCollected(bool gold, int64_t amount);

    // A reaper night has no user survivor, so neither wallet nor props: their pieces remove themselves.
    static bool isReaperNight();

protected:
    ~HudPlayer() = default;

private:
    static void setMain(ControlledMode mode, engine::Behaviour* owner, HudPlayer* player);
};
