#pragma once
// Which endless buffs have something to act on now. Four of them work on the user's room (its bed,
// its door or every item in it); the buff window opens on the wave timer whether or not the user
// lies in a bed, so while the user has no room that stands those four are left out of the offer
// and, should one be given anyway, do nothing.
#include "Records/EndlessBuffAsset.h"

class EndlessBuffRules {
public:
    // BedLevel, RecoverDoorHp, RecoverDoorHpSuper and AllBuildingLevelup.
    static bool isRoomBuff(EndlessBuffType type);
    // A room buff only while the user's survivor lies in a room that is not broken; every other buff
    // always.
    static bool canApply(EndlessBuffType type);
};
