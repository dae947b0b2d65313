#pragma once
// The reaper pieces owned, beside the reaper start window: shortened from 1000 on; a tap opens the
// reaper-piece details. Its collect effect flies one icon per piece gained.
#include <cstdint>
#include <functional>

#include "Game/Shared/UiCollectCounter.h"

class UiDirectorBossPiece : public UiCollectCounter {
public:
    UiDirectorBossPiece() { shorteningThreshold = THRESHOLD_BOSS_PIECE; }

    static engine::Ref<UiDirectorBossPiece> instance() { return instance_; }
    static TransitionOption& defaultFxOption();

    // The options' count becomes `amount` (the caller's record, or the shared default), so as many
    // icons fly as pieces were gained.
    void showCollectingFx(engine::Vector3 worldPos, int32_t amount, std::function<void()> onComplete = {},
                          TransitionOption* fxOption = nullptr);
    int64_t balance() const override;
    void onClick() override;
    const char* typeName() const override { return "UiDirectorBossPiece"; }

protected:
    void awake() override;
    void start() override { refresh(); }

private:
    static inline engine::Ref<UiDirectorBossPiece> instance_;
};
