/*
 * Keeps the number of bought steps per talent track in a map backed by stored preferences. The
 * tracks are loaded on first use, init reads one stored count for each, and the queries reach the
 * map through ensureLoaded. Both caches hand whenRestarted a function that empties them, so they
 * are filled anew afterwards.
 */
#include "Game/Brakkan/TalentHelperSvv.h"

#include <string>

#include "Game/Brakkan/SvvConstants.h"
#include "Helper/StaticReset.h"
#include "Helper/StoredValue.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "engine/core/Prefs.h"

namespace {
// The stored key contains the enum's name, so renaming a value loses sight of its saved count.
std::string keyOf(SvvUpgradeType type) { return std::string(SvvText::KEY_TALENT_PREFIX) + enumName(type); }

struct TalentList {
    std::vector<UpgradeSingleTypeAsset> listTalentSvv;
};
void from_json(const nlohmann::json& j, TalentList& v) { v.listTalentSvv = j.value("listTalentSvv", std::vector<UpgradeSingleTypeAsset>{}); }

// Read again after every boot, so that the records of the run are the ones on disk now.
struct TalentRecords {
    bool read = false;
    std::vector<UpgradeSingleTypeAsset> list;
};
TalentRecords& talentRecords() {
    static TalentRecords records;
    return records;
}
void forgetTalentRecords() { talentRecords() = {}; }
}  // namespace

const std::vector<UpgradeSingleTypeAsset>& TalentHelperSvv::listTalentSvv() {
    whenRestarted<TalentRecords>(&forgetTalentRecords);
    TalentRecords& records = talentRecords();
    if (!records.read) {
        // Set before loading, so a failed load leaves an empty list and is not tried again until
        // the records are forgotten.
        records.read = true;
        records.list = ResourceLoader::load<TalentList>(SvvText::PATH_TALENTS).value_or(TalentList{}).listTalentSvv;
    }
    return records.list;
}

const UpgradeSingleTypeAsset* TalentHelperSvv::findTrack(SvvUpgradeType type) {
    for (const auto& track : listTalentSvv())
        if (track.type == type) return &track;
    return nullptr;
}

void TalentHelperSvv::reset() {
    talentIndexes_.clear();
    loaded_ = false;
}

void TalentHelperSvv::init() {
    whenRestarted<TalentHelperSvv>(&reset);
    talentIndexes_.clear();
    // A track's next step lies between its first and one past its last (maxed).
    for (const auto& track : listTalentSvv())
        talentIndexes_[track.type] = storedInt(keyOf(track.type), 0, 0, static_cast<int32_t>(track.listStep.size()));
    loaded_ = true;
}

void TalentHelperSvv::ensureLoaded() {
    if (!loaded_) init();
}

int32_t TalentHelperSvv::getNextTalentIndex(SvvUpgradeType type) {
    ensureLoaded();
    const auto it = talentIndexes_.find(type);
    return it == talentIndexes_.end() ? 0 : it->second;
}

bool TalentHelperSvv::isMaxed(SvvUpgradeType type) {
    const UpgradeSingleTypeAsset* track = findTrack(type);
    // A type without a track counts as maxed, so increaseTalentLevel stores nothing for it.
    if (!track) return true;
    return getNextTalentIndex(type) >= static_cast<int32_t>(track->listStep.size());
}

void TalentHelperSvv::increaseTalentLevel(SvvUpgradeType type) {
    if (isMaxed(type)) return;
    const int32_t next = getNextTalentIndex(type) + 1;
    // With three steps and a count of 2, this stores 3; isMaxed is then true and further calls
    // return early.
    talentIndexes_[type] = next;
    engine::Prefs::setInt(keyOf(type), next);
    engine::Prefs::save();
}
