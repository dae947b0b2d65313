#pragma once
// The Brakkan talents owned: per talent track, the number of its steps bought (each stored at
// once). The tracks are the mode's talent records (listTalentSvv), read once after every boot.
#include <cstdint>
#include <map>
#include <vector>

#include "Records/SvvRecords.h"
#include "Records/UpgradeSingleTypeAsset.h"

class TalentHelperSvv {
public:
    static const std::vector<UpgradeSingleTypeAsset>& listTalentSvv();
    // The first track of a type; none when no track has it.
    static const UpgradeSingleTypeAsset* findTrack(SvvUpgradeType type);

    static void init();
    static int32_t getNextTalentIndex(SvvUpgradeType type);
    static int32_t getCurrentTalentLevel(SvvUpgradeType type) { return getNextTalentIndex(type) + 1; }
    static bool isMaxed(SvvUpgradeType type);
    static void increaseTalentLevel(SvvUpgradeType type);
    static int32_t getCoinPriceForLevel(int32_t level) { return 10 * level - 10; }
    static int32_t diamondPriceForLevel(int32_t level) { return 10 * level; }

private:
    // A store used before its start-up step reads the stored counts first, so a purchase never
    // writes over a count it has not read.
    static void ensureLoaded();
    static void reset();
    static inline std::map<SvvUpgradeType, int32_t> talentIndexes_;
    static inline bool loaded_ = false;
};
