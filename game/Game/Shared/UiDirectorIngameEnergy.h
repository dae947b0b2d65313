#pragma once
// The in-run energy of the main survivor (or of the main tower-defence player) with its collect
// effect: by default 10 sparks burst out and land in 1 s with the collect sound.
#include <cstdint>

#include "Game/Shared/UiIngameWalletCounter.h"

class UiDirectorIngameEnergy : public UiIngameWalletCounter {
public:
    static constexpr int32_t DEFAULT_ICON_COUNT = 10;

    // The live counter; set when one is created.
    static engine::Ref<UiDirectorIngameEnergy> instance() { return instance_; }
    // The options used when a caller gives none; built on first use.
    static TransitionOption& defaultFxOption();

    int64_t balance() const override;
    const char* typeName() const override { return "UiDirectorIngameEnergy"; }

protected:
    void awake() override;
    const TransitionOption& defaultOption() const override { return defaultFxOption(); }

private:
    static inline engine::Ref<UiDirectorIngameEnergy> instance_;
};
