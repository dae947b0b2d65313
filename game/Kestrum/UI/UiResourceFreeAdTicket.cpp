/*
 * Reads the ticket balance from its store and answers, from three timed rewards, whether something
 * can be claimed. hasNotification only reports; the dot itself changes when setRedNoticeActive is
 * called.
 */
#include "Kestrum/UI/UiResourceFreeAdTicket.h"

#include "Helper/DateTimeHelper.h"
#include "Helper/FreeAdTicketHelper.h"
#include "Helper/TimedRewardHelper.h"
#include "Helper/TimedRewardId.h"
#include "Kestrum/UI/CanvasGlobal.h"

int32_t UiResourceFreeAdTicket::getValue() { return FreeAdTicketHelper::value(); }

void UiResourceFreeAdTicket::onClick() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupFreeAdTicket();
}

void UiResourceFreeAdTicket::connectStore() {
    FreeAdTicketHelper::setCounterRefresh(&InstanceStack<UiResourceFreeAdTicket>::refreshAll);
}

void UiResourceFreeAdTicket::setRedNoticeActive(bool isActive) {
    if (engine::GameObject* dot = redNotice.get()) dot->setActive(isActive);
}

// Stops at the first reward that holds, so the later snapshots are then not fetched.
bool UiResourceFreeAdTicket::hasNotification() {
    return hasAdTicketReward() || hasOnlineTicketReward() || hasGemTicketReward();
}

// Exactly one is required: a count of 0 gives false, and so does 2.
bool UiResourceFreeAdTicket::hasAdTicketReward() {
    return TimedRewardHelper::getRewardSnapshot(TimedRewardId::TicketAd).availableCount == 1;
}

// Needs both conditions: with one reward available, 1799 s online gives false and 1800 s gives
// true.
bool UiResourceFreeAdTicket::hasOnlineTicketReward() {
    return TimedRewardHelper::getRewardSnapshot(TimedRewardId::Ticket30Mins).availableCount > 0 &&
           DateTimeHelper::getNowOnlineTimeInDay() >= ONLINE_SECONDS_FOR_TICKET;
}

bool UiResourceFreeAdTicket::hasGemTicketReward() {
    return TimedRewardHelper::getRewardSnapshot(TimedRewardId::TicketBuyGem).availableCount == 1;
}
