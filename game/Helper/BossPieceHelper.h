#pragma once
// The reaper pieces, the tickets of the reaper variant: one kind per playable reaper, and a run
// costs three pieces of the played reaper's kind.
#include <cstdint>

class BossPieceHelper {
public:
    static constexpr int32_t PIECES_PER_RUN = 3;

    static void init();
    static int32_t deathPieces() { return deathPieces_; }
    static int32_t plantPieces() { return plantPieces_; }
    static int32_t nursePieces() { return nursePieces_; }
    static int64_t totalPieces() { return static_cast<int64_t>(deathPieces_) + plantPieces_ + nursePieces_; }

    // Plant pieces for reaper 3, nurse pieces for 2, death pieces for any other id.
    static int32_t getPieceCount(int32_t bossId);
    // Signed; 0 writes nothing.
    static void updateDeathPiece(int32_t amount);
    static void updatePlantPiece(int32_t amount);
    static void updateNursePiece(int32_t amount);
    static bool isEnoughPieceForPlaying(int32_t bossId) { return getPieceCount(bossId) >= PIECES_PER_RUN; }
    // Takes the pieces of one run without checking: the start window asks isEnoughPieceForPlaying first.
    static void consumeForPlaying(int32_t bossId);

private:
    static void reset() { deathPieces_ = plantPieces_ = nursePieces_ = 0; }
    static inline int32_t deathPieces_ = 0;
    static inline int32_t plantPieces_ = 0;
    static inline int32_t nursePieces_ = 0;
};
