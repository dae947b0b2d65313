/*
 * Passes each authored wave on for checking under its index; an empty list checks nothing.
 */
#include "Records/StageAssetNightEndless.h"

void StageAssetNightEndless::validate(RecordCheck& check, const NightRecordIds& ids) const {
    for (size_t i = 0; i < listWave.size(); ++i) listWave[i].validate(check, RecordCheck::item("listWave", i), ids);
}
