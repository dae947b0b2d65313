#pragma once
// The survivor-style run as the level-up pick reads it: its upgrade tracks and how far each has
// gone, the hold of the run while the pick is open, and the taking of a track's next step. The
// survivor-style controller implements it; the window finds it through ModeControllers, so it reads
// no mode.
#include <cstdint>
#include <string>
#include <vector>

#include "Kestrum/Utility/SessionRecorder.h"
#include "Records/SvvRecords.h"
#include "Records/UpgradeSingleTypeAsset.h"

class TrackUpgradeRun {
public:
    virtual ~TrackUpgradeRun() = default;
    virtual GameResult result() const = 0;
    // The run's upgrade tracks, in offer order.
    virtual std::vector<UpgradeSingleTypeAsset>& upgradeTracks() const = 0;
    virtual int32_t getCurrentUpgradingLevel(SvvUpgradeType type) const = 0;
    virtual int32_t getSkillCurrentCount(SvvUpgradeType type) const = 0;
    // The picture of a track that names none of its own.
    virtual std::string upgradeTrackIcon(SvvUpgradeType type) const = 0;
    virtual void takeNextStep(UpgradeSingleTypeAsset& track) = 0;

    virtual bool isPausing() const = 0;
    virtual void pauseGame() = 0;
    virtual void resumeGame() = 0;
};
