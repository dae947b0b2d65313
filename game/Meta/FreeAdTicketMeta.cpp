/*
 * Ticket counts are read from TimedRewardHelper snapshots each time and not cached here, so the ad
 * listener and the polling routine meet only through that shared state. A closed ad lowers the
 * count, and a later poll picks the change up for the red dot.
 */
#include "Meta/FreeAdTicketMeta.h"

#include "Helper/OnlineTimeHelper.h"
#include "Helper/TimedRewardHelper.h"
#include "Helper/TimedRewardId.h"
#include "Kestrum/UI/InstanceStack.h"
#include "Kestrum/UI/UiResourceFreeAdTicket.h"
#include "Kestrum/Utility/EventRegister.h"

namespace {
int32_t available(TimedRewardId id) { return TimedRewardHelper::getRewardSnapshot(id).availableCount; }
}  // namespace

void FreeAdTicketMeta::onEnable() { EventRegister::StartEventListener<AdActionEvent>(this); }

void FreeAdTicketMeta::onDisable() { EventRegister::StopEventListener<AdActionEvent>(this); }

void FreeAdTicketMeta::start() { startRoutine(trackProgress()); }

void FreeAdTicketMeta::OnEvent(AdActionEvent adActionEvent) {
    // Other ad phases and formats leave the row untouched, so one rewarded ad counts once, when it
    // hides.
    if (adActionEvent.adAction != AdActionEvent::AdAction::Hide || adActionEvent.adFormat != AdFormat::Rewarded) return;
    // The last step is left for the ticket window to claim.
    if (available(TimedRewardId::TicketAd) > 1) TimedRewardHelper::countToNextReward(TimedRewardId::TicketAd, 1);
}

bool FreeAdTicketMeta::shouldShowRedNotice() {
    return (available(TimedRewardId::Ticket30Mins) >= 1 &&
            OnlineTimeHelper::getNowOnlineTimeInDay() > ONLINE_SECONDS_FOR_TICKET) ||
           available(TimedRewardId::TicketAd) == 1 || available(TimedRewardId::TicketBuyGem) == 1;
}

engine::Routine FreeAdTicketMeta::trackProgress() {
    while (true) {
        // The counter is looked up again on each pass, so one that appears later or goes away
        // needs no wiring.
        if (UiResourceFreeAdTicket* counter = InstanceStack<UiResourceFreeAdTicket>::instance())
            counter->setRedNoticeActive(shouldShowRedNotice());
        co_await waitTrack;
    }
}

void FreeAdTicketMeta::onApplicationQuit() { recordOnlineTime(); }

void FreeAdTicketMeta::recordOnlineTime() { OnlineTimeHelper::recordOnlineTime(); }
