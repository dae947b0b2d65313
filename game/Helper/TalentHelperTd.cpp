#include "Helper/TalentHelperTd.h"

#include "Helper/PersistenceAsset.h"
#include "Helper/ProgressConstants.h"
#include "Helper/TalentStore.h"

bool TalentHelperTd::isOwned(int32_t talentId) { return TalentStore::isOwned(ProgressText::KEY_TALENT_TD_PREFIX, talentId); }

void TalentHelperTd::setOwnedTalent(int32_t talentId) { TalentStore::setOwned(ProgressText::KEY_TALENT_TD_PREFIX, talentId); }

PlayerBuff TalentHelperTd::getTalentBuff() {
    return TalentStore::sumOwned(ProgressText::KEY_TALENT_TD_PREFIX, PersistenceAsset::instance().listTalentTd);
}

std::string TalentHelperTd::getTalentDesciption(const PlayerSingleBuff& singleBuff) {
    return TalentStore::describe(singleBuff, TalentStore::Mode::TowerDefense);
}
