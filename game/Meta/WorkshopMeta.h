#pragma once
// The home screen's workshop button: shown once 6 stages are cleared across both ladders, with a
// red dot while any machine has produced something; a tap opens the workshop window.
#include <cstdint>

#include "Kestrum/UI/NotificationHolder.h"
#include "engine/core/Core.h"

class WorkshopMeta : public engine::Behaviour, public NotificationHolder {
public:
    static constexpr int32_t STAGES_TO_SHOW = 6;

    bool isNotificationEnabled() override { return true; }
    bool hasNotification() override;
    void refreshNotification() override {}
    void onClick();

    const char* typeName() const override { return "WorkshopMeta"; }

protected:
    void awake() override;
};
