/*
 * Copies a wave entry by entry and checks one, with each monster entry checking itself under a
 * path built from the wave's own `field` and its index in the list.
 */
#include "Records/WaveAsset.h"
#include "Records/WaveBoss.h"

WaveAsset WaveAsset::clone() const {
    WaveAsset copy;
    copy.duration = duration;
    copy.listBoss.reserve(listBoss.size());
    for (const WaveBoss& boss : listBoss) copy.listBoss.emplace_back(boss.id, boss.level);
    return copy;
}

void WaveAsset::validate(RecordCheck& check, std::string_view field, const NightRecordIds& ids) const {
    check.requireAbove(duration, 0, RecordCheck::member(field, "duration"));
    for (size_t i = 0; i < listBoss.size(); ++i)
        listBoss[i].validate(check, RecordCheck::member(field, RecordCheck::item("listBoss", i)), ids);
}
