#pragma once
// The in-run gold of the main survivor (or of the main tower-defence player) with its collect
// effect: by default 20 coins burst out and land in 1 s with the collect sound.
#include <cstdint>

#include "Game/Shared/UiIngameWalletCounter.h"

class UiDirectorIngameGold : public UiIngameWalletCounter {
public:
    static constexpr int32_t DEFAULT_ICON_COUNT = 20;

    // The live counter; set when one is created.
    static engine::Ref<UiDirectorIngameGold> instance() { return instance_; }
    // The options used when a caller gives none; built on first use.
    static TransitionOption& defaultFxOption();

    int64_t balance() const override;
    const char* typeName() const override { return "UiDirectorIngameGold"; }

protected:
    void awake() override;
    const TransitionOption& defaultOption() const override { return defaultFxOption(); }

private:
    static inline engine::Ref<UiDirectorIngameGold> instance_;
};
