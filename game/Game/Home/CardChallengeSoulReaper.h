#pragma once
#include "Kestrum/UI/ButtonText.h"
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

// The reaper card of the challenge page: open from the eighth night on.
class CardChallengeSoulReaper : public engine::Behaviour {
public:
    static constexpr int32_t UNLOCK_NIGHT_INDEX = 7;
    engine::Ref<engine::Text> textUnlock;
    engine::Ref<ButtonText> buttonEnter;
    // Opens the monster choice of the reaper night.
    void onClick();
    const char* typeName() const override { return "CardChallengeSoulReaper"; }

protected:
    void onEnable() override;
};
