/*
 * Binds the shared talent store to the night mode: each call passes on the night key prefix, the
 * night tree or the night description mode. It keeps no state, so ownership lives entirely in the
 * stored preferences.
 */
#include "Helper/TalentHelperVc.h"

#include "Helper/PersistenceAsset.h"
#include "Helper/ProgressConstants.h"
#include "Helper/TalentStore.h"

bool TalentHelperVc::isOwned(int32_t talentId) { return TalentStore::isOwned(ProgressText::KEY_TALENT_NIGHT_PREFIX, talentId); }

void TalentHelperVc::setOwnedTalent(int32_t talentId) { TalentStore::setOwned(ProgressText::KEY_TALENT_NIGHT_PREFIX, talentId); }

PlayerBuff TalentHelperVc::getTalentBuff() {
    return TalentStore::sumOwned(ProgressText::KEY_TALENT_NIGHT_PREFIX, PersistenceAsset::instance().listTalentVessim);
}

std::string TalentHelperVc::getTalentDesciption(const PlayerSingleBuff& singleBuff) {
    return TalentStore::describe(singleBuff, TalentStore::Mode::Night);
}
