#pragma once
// The user's player of the run that an airdrop pays and a won turret is placed for: the night's user
// survivor, or the tower-defence hero. Each hands itself in when it becomes its mode's main player,
// and the airdrop and claim windows read it here, so that they read neither mode. A slot reads
// empty once its player is gone.
#include <cstdint>
#include <string>
#include <type_traits>

#include "Kestrum/Utility/ModeControllers.h"
#include "engine/core/Core.h"

class RunRewardReceiver {
public:
    // Level index of the player's bed; 0 without a bed.
    virtual int32_t rewardBedLevel() const = 0;
    // Adds an airdrop's gold (or energy) to the run's wallet.
    virtual void receiveRewardCurrency(bool gold, int32_t amount) = 0;
    virtual void countRewardAirdrop() = 0;
    // Builds a turret of level index `level` on a random empty tile of the player's room, if any.
    virtual void buildRewardTurret(int32_t level) = 0;
    // The turret record's picture at `level`; empty without a record.
    virtual std::string rewardTurretPreview(int32_t level) const = 0;
    // The wallet counter's collect effect for `amount` already in the wallet, from the canvas.
    virtual void showRewardCollected(bool gold, int32_t amount) = 0;

    // The night's user survivor when there is one, else the tower-defence hero; none outside a run.
    static RunRewardReceiver* current();
    template <class P>
        requires std::is_base_of_v<engine::Behaviour, P> && std::is_base_of_v<RunRewardReceiver, P>
    static void setMain(ControlledMode mode, P* player) {
        setMain(mode, static_cast<engine::Behaviour*>(player), static_cast<RunRewardReceiver*>(player));
    }

protected:
    ~RunRewardReceiver() = default;

private:
    static void setMain(ControlledMode mode, engine::Behaviour* owner, RunRewardReceiver* player);
};
