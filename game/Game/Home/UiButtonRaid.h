#pragma once
// A raid button of the play page: it clears the mode's highest cleared stage again at once and
// grants that stage's rewards through the reward list, for the stamina of that stage. The first
// raid of a day is free, the next ones need a rewarded ad.
#include <cstdint>
#include <string>
#include <vector>

#include "Helper/GameMode.h"
#include "Records/PackageItem.h"
#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class UiButtonRaid : public engine::Behaviour {
public:
    GameMode gameMode = GameMode::Night;
    engine::Ref<engine::Text> textStaminaCost;
    engine::Ref<engine::Text> textStage;
    engine::Ref<engine::GameObject> iconAd;
    engine::Ref<engine::Button> button;
    int32_t reachedIndex = 0;

    void onClick();
    void refresh();
    // The stamina of the raided stage: that of index reached - 1.
    int32_t staminaCost() const;
    // Pays and grants: false, granting nothing, when the stamina cannot be paid.
    bool raid();

    const char* typeName() const override { return "UiButtonRaid"; }

protected:
    void start() override { refresh(); }

private:
    // The rewards of a mode's stage (counted from 1); none when its record is missing.
    static std::vector<PackageItem> stageRewards(GameMode mode, int32_t stageNumber);
};
