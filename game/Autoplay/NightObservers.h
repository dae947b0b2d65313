#pragma once
// What the night player watches in a survival or endless night, frame by frame, for the trace and
// for the invariants that fail the run: the doors' HP and breaks, the monsters' spawns, damage and
// effect cooldowns, the survivors' deaths and revives, the user's purchases against its wallet, and
// the bots' beds, builds, upgrades and gold per minute.
#include <cstdint>
#include <vector>

#include "Autoplay/NightPart.h"
#include "Autoplay/PausedClockWatch.h"
#include "Records/RoomItemType.h"

class Boss;
class Player;
class RoomTile;
class VessimCitadelController;

namespace vessim {

class NightObservers : public NightPart {
public:
    using NightPart::NightPart;

    void observe(VessimCitadelController& night);

    // What a survivor owns, tile by tile (bed, door, then its items): how a purchase shows.
    struct Holding {
        engine::Ref<RoomTile> tile;
        RoomItemType type = RoomItemType::None;
        int32_t level = 0;
    };

private:
    void observeBots(VessimCitadelController& night);
    void observeDoors(VessimCitadelController& night, bool wasPaused);
    void observeMonsters(VessimCitadelController& night, bool wasPaused);
    void observeSurvivors(VessimCitadelController& night, bool wasPaused);
    void observeHoldings(VessimCitadelController& night);

    struct DoorSeen {
        double hp = -1.0;
        bool broken = false;
    };
    struct MonsterSeen {
        engine::Ref<Boss> boss;
        int32_t id = 0;
        double hp = 0;
        bool alive = true;
        std::vector<float> cooldowns;
    };
    struct SurvivorSeen {
        engine::Ref<Player> player;
        int32_t heroId = 0;
        bool isMain = false;
        bool gone = false;
    };
    struct BotSeen {
        engine::Ref<Player> player;
        int32_t heroId = 0;
        bool inBed = false;
        std::vector<Holding> holdings;
        int64_t goldAtMinute = 0;
        int64_t spentGold = 0;  // since the last minute's income
    };

    PausedClockWatch clock_;
    std::vector<DoorSeen> doors_;
    std::vector<MonsterSeen> monsters_;
    std::vector<SurvivorSeen> survivors_;
    bool survivorsTaken_ = false;
    int32_t revives_ = 0;
    bool revivedNow_ = false;
    std::vector<Holding> holdings_;
    std::vector<BotSeen> bots_;
    int32_t botMinute_ = 0;
    int64_t lastGold_ = 0, lastEnergy_ = 0;
    bool walletSeen_ = false;
};

}  // namespace vessim
