#pragma once
// The in-run wallet counters (gold, energy) of the night and of tower defence: they redraw on every
// resource notice while enabled, and a reaper night, which has no wallet, removes them at start.
// The wallet read is the night's user survivor in a citadel run, else the tower-defence player.
#include <cstdint>
#include <functional>

#include "Game/Shared/UiCollectCounter.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"

class HudPlayer;

class UiIngameWalletCounter : public UiCollectCounter, public EventListener<PlayerResourceUpdatedEvent> {
public:
    void OnEvent(PlayerResourceUpdatedEvent) override { refresh(); }
    // `amount` is already in the wallet; without options, the counter's default ones.
    void showCollectingFx(engine::Vector3 worldPos, int64_t amount, std::function<void()> onComplete = {},
                          const TransitionOption* fxOption = nullptr) {
        playCollectingFx(worldPos, amount, std::move(onComplete), fxOption ? *fxOption : defaultOption());
    }

protected:
    // The player whose wallet this run shows; none when the run has none.
    static const HudPlayer* wallet();
    // The wallet's burst: `count` icons at once, landing in 1 s with the collect sound.
    static TransitionOption makeDefaultFxOption(int32_t count);
    virtual const TransitionOption& defaultOption() const = 0;
    void onEnable() override { EventManager::AddListener<PlayerResourceUpdatedEvent>(this); }
    void onDisable() override { EventManager::RemoveListener<PlayerResourceUpdatedEvent>(this); }
    void start() override;
};
