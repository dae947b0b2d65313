#pragma once
// The free-ad ticket balance, with a red dot when a ticket reward can be claimed: the ad ticket or
// the ticket bought with gems at exactly one step, or the half-hour online ticket once the player has
// been online 1800 s today. A tap opens the free-ad ticket window.
#include <cstdint>

#include "Kestrum/UI/NotificationHolder.h"
#include "Kestrum/UI/UiResource.h"

class UiResourceFreeAdTicket final : public UiResource<UiResourceFreeAdTicket>, public NotificationHolder {
public:
    static constexpr int32_t ONLINE_SECONDS_FOR_TICKET = 1800;

    engine::Ref<engine::GameObject> redNotice;

    int32_t getValue() override;
    void onClick() override;
    static void connectStore();

    void setRedNoticeActive(bool isActive);
    void refreshNotification() override {}
    bool hasNotification() override;
    bool isNotificationEnabled() override { return true; }

    static bool hasAdTicketReward();
    static bool hasOnlineTicketReward();
    static bool hasGemTicketReward();

    const char* typeName() const override { return "UiResourceFreeAdTicket"; }
};
