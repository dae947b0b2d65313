#pragma once
// The talents of the tower-defence mode: permanent bonuses bought once. Owned flags are this store's own, so a
// talent id of the other tree is owned independently.
#include <cstdint>
#include <string>

#include "Records/PlayerBuff.h"
#include "Records/PlayerSingleBuff.h"

class TalentHelperTd {
public:
    static bool isOwned(int32_t talentId);
    // Stores the talent as owned and saves; the window takes the payment.
    static void setOwnedTalent(int32_t talentId);
    // The owned talents of the tree summed into one record.
    static PlayerBuff getTalentBuff();
    static std::string getTalentDesciption(const PlayerSingleBuff& singleBuff);
};
