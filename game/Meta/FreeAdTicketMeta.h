#pragma once
// The home scene's free-ad ticket tracker. It counts rewarded ads closed today on the TicketAd row
// (4 at the start of the day, 1 after three ads: the ticket window then offers the last step for
// tickets), keeps the red dot of the free-ad ticket counter up to date every 2 seconds, and at a
// normal exit records how long the player was online today.
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Core.h"

class FreeAdTicketMeta : public engine::Behaviour, public EventListener<AdActionEvent> {
public:
    static constexpr int32_t ONLINE_SECONDS_FOR_TICKET = 1800;
    static constexpr float TRACK_INTERVAL = 2.f;

    void OnEvent(AdActionEvent adActionEvent) override;
    // Whether a ticket reward waits: the half-hour ticket once online for more than 1800 s today,
    // or the ad or the bought ticket at exactly one step.
    static bool shouldShowRedNotice();
    // Adds this run's part of today to the recorded online time (a new day starts from it alone);
    // nothing when the recorded day is later than today (the clock was set back).
    static void recordOnlineTime();

    const char* typeName() const override { return "FreeAdTicketMeta"; }

protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void onApplicationQuit() override;

private:
    engine::Routine trackProgress();
    engine::WaitForSeconds waitTrack{TRACK_INTERVAL};
};
