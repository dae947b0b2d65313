#pragma once
// What the night and the tower-defence talent stores share: owned flags per talent id under the
// store's own key prefix, the sum of the owned talents of a tree, and the talent descriptions.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Records/PlayerBuff.h"
#include "Records/PlayerBuffType.h"
#include "Records/PlayerSingleBuff.h"
#include "Records/TalentAsset.h"

class TalentStore {
public:
    enum class Mode { Night, TowerDefense };

    static bool isOwned(std::string_view keyPrefix, int32_t talentId);
    static void setOwned(std::string_view keyPrefix, int32_t talentId);
    // A default record plus, row by row, the left talent when owned and the right one when the row
    // has it and it is owned.
    static PlayerBuff sumOwned(std::string_view keyPrefix, const std::vector<TalentAsset>& tree);
    // The localised description of one bonus with its numbers filled in; empty for a type without one.
    static std::string describe(const PlayerSingleBuff& buff, Mode mode);
    // The term and the numbers of a description, before localisation (empty term: none).
    static std::string descriptionTerm(PlayerBuffType type, Mode mode);
    static std::vector<int32_t> descriptionValues(const PlayerSingleBuff& buff, Mode mode);
};
