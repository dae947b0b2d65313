#pragma once
// A computer-driven survivor: a Player whose SurvivorBrain (on the same object) picks its AI level,
// walks it to a free bed and does its thinking on the bed.
#include "Game/Night/Player.h"
#include "Game/Night/SurvivorBrain.h"

class PlayerBot : public Player {
public:
    // The brain on this survivor's object (added by the template; made on first use otherwise).
    SurvivorBrain* brain();
    int32_t aiLevel() { return brain()->aiLevel; }
    const AiPlayInfo& aiInfo() { return brain()->aiInfo; }

    void onReachBed(RoomBed* bed) override;

    const char* typeName() const override { return "PlayerBot"; }

protected:
    void onSetData() override;
    void start() override;
};
