/*
 * Keeps three piece counts in memory, loaded by init and saved on each change. Lookup and payment
 * map a reaper id to its count in the same way, so the kind that is checked is the kind that is
 * paid.
 */
#include "Helper/BossPieceHelper.h"

#include <string>

#include "Helper/ProgressConstants.h"
#include "Kestrum/Utility/SaturatingMath.h"
#include "Helper/StaticReset.h"
#include "Helper/StoredValue.h"
#include "engine/core/Prefs.h"

namespace {
const std::string KEY_DEATH(ProgressText::KEY_PIECES_DEATH);
const std::string KEY_PLANT(ProgressText::KEY_PIECES_PLANT);
const std::string KEY_NURSE(ProgressText::KEY_PIECES_NURSE);

constexpr int32_t NURSE_REAPER = 2;
constexpr int32_t PLANT_REAPER = 3;

// Changes the cached count and the stored one together; the key and the count passed in must
// belong to the same kind.
void add(const std::string& key, int32_t& count, int32_t amount) {
    if (amount == 0) return;
    count = saturatingAdd(count, amount);
    engine::Prefs::setInt(key, count);
    engine::Prefs::save();
}
}  // namespace

void BossPieceHelper::init() {
    whenRestarted<BossPieceHelper>(&reset);
    deathPieces_ = storedCount(KEY_DEATH);
    plantPieces_ = storedCount(KEY_PLANT);
    nursePieces_ = storedCount(KEY_NURSE);
}

// Must choose the same kind as consumeForPlaying for every id, or a run would be checked against
// one count and paid from another.
int32_t BossPieceHelper::getPieceCount(int32_t bossId) {
    if (bossId == PLANT_REAPER) return plantPieces_;
    if (bossId == NURSE_REAPER) return nursePieces_;
    return deathPieces_;
}

void BossPieceHelper::updateDeathPiece(int32_t amount) {
    whenRestarted<BossPieceHelper>(&reset);
    add(KEY_DEATH, deathPieces_, amount);
}

void BossPieceHelper::updatePlantPiece(int32_t amount) {
    whenRestarted<BossPieceHelper>(&reset);
    add(KEY_PLANT, plantPieces_, amount);
}

void BossPieceHelper::updateNursePiece(int32_t amount) {
    whenRestarted<BossPieceHelper>(&reset);
    add(KEY_NURSE, nursePieces_, amount);
}

// With 5 nurse pieces, playing reaper 2 leaves 2.
void BossPieceHelper::consumeForPlaying(int32_t bossId) {
    if (bossId == PLANT_REAPER) updatePlantPiece(-PIECES_PER_RUN);
    else if (bossId == NURSE_REAPER) updateNursePiece(-PIECES_PER_RUN);
    else updateDeathPiece(-PIECES_PER_RUN);
}
