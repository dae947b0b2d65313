#pragma once
// The one journal of result rewards (the night, day, survivor and tower-defence results). A reward
// list is stored before any of it reaches a store; each entry is then credited together with the
// mark of how far crediting got, so a run cut off at any save is finished at the next start
// (finishPending, run after every store has loaded) and no entry reaches a store twice.
//
// Inside a frame every save of one action is written once at the frame's end, so a result credited
// in one frame reaches the disk as one file with whatever else that frame recorded (the reached
// stage, the session record, the achievements). The journal is what makes a crediting that spans
// frames, or runs between frames, safe.
//
// A reward may also be owed: stored when the result shows, credited when the player claims it (once
// or doubled by an ad), and credited as stored by the next start when the run was cut off first.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "Records/PackageItem.h"

class RewardJournal {
public:
    // The stored keys (named after the night, the first result that used them: saves keep them).
    static constexpr std::string_view KEY_LIST = "night_result_pending";
    static constexpr std::string_view KEY_DONE = "night_result_pending_done";
    // An owed survivor reward of an older save: diamonds, credited by finishPending.
    static constexpr std::string_view KEY_LEGACY_SURVIVOR = "svv_pending_reward";
    // The largest amount one journal entry may carry; a stored entry beyond it, of an unknown kind or
    // negative is dropped at read with a log line (the rest is still credited).
    static constexpr int32_t MAX_AMOUNT = 100'000'000;
    // The longest stored list text read (a result's list is a few hundred bytes, a few KiB with
    // every gem of a long run); a longer one is dropped at read with a notice.
    static constexpr size_t MAX_STORED_TEXT = 64 * 1024;

    // Credits a list exactly once, even across a kill; a pending one is finished first.
    static void credit(const std::vector<PackageItem>& list);
    // Stores a list as owed without crediting it; a pending one is finished first.
    static void owe(const std::vector<PackageItem>& list);
    // The player claims what is owed: `list` takes its place and is credited exactly once.
    static void settle(const std::vector<PackageItem>& list);
    // Finishes a crediting cut off by a kill, or credits what was owed (at start-up).
    static void finishPending();
    static bool hasPending();
    // The stored list, entries that fail the checks left out.
    static std::vector<PackageItem> pending();
    // What a result's doubling credits again: its list but for the gems (each gem is one of a kind).
    static std::vector<PackageItem> doubledPart(const std::vector<PackageItem>& list);
    // Whether a stored entry is one the journal credits.
    static bool isCreditable(const PackageItem& item);
};
